#!/bin/sh
# A CUPS backend of the tests' own (tools/start_print_queue.sh installs it
# as the backend "sansu-test-printer"): a printer that fails, one that cancels
# the job, and one that never answers, chosen by the queue's device address:
#   sansu-test-printer:/fails    the printer fails (the queue aborts the job)
#   sansu-test-printer:/cancels  the printer cancels the job
#   sansu-test-printer:/silent   the printer takes the job and never finishes
#                                it (five minutes at most, then it fails)
# CUPS runs it with the job's number, user, title, copies, options and file
# (or the document on standard input); without arguments it lists its devices.
if [ $# -eq 0 ]; then
  echo 'direct sansu-test-printer "Unknown" "A printer of the tests that never prints"'
  exit 0
fi
case "${DEVICE_URI:-}" in
  *:/fails)
    echo "ERROR: the test printer fails every job" >&2
    exit 1 # CUPS_BACKEND_FAILED: the queue's error policy (abort-job) ends the job
    ;;
  *:/cancels)
    echo "ERROR: the test printer cancels every job" >&2
    exit 5 # CUPS_BACKEND_CANCEL
    ;;
  *:/silent)
    echo "STATE: +connecting-to-device" >&2
    # Cancelling the job ends the backend with SIGTERM.
    sleep 300 &
    trap 'kill $! 2>/dev/null; exit 0' TERM
    wait $!
    exit 1
    ;;
esac
echo "ERROR: unknown device ${DEVICE_URI:-}" >&2
exit 4 # CUPS_BACKEND_STOP
