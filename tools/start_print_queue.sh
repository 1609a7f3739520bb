#!/usr/bin/env bash
# Gives the print buttons a real printer to try: starts the CUPS scheduler if
# it is not running and makes a cups-pdf queue (jobs end up as PDF files).
# Beside it, three queues on a backend of the tests' own
# (tests/print/test_printer_backend.sh) whose printers never print: NAME-fails
# (the printer fails and the job is aborted), NAME-cancels (the printer
# cancels the job) and NAME-silent (the printer takes the job and never
# finishes it). No queue becomes the default printer unless --default is
# given (then NAME), so the machine's own printing stays as it was; the tests
# print through the queues named after SANSU_TEST_PRINT_QUEUE. Safe to run
# again: existing queues are kept, a running scheduler is reused.
# Usage: tools/start_print_queue.sh [queue-name] [--default]   (run as root)
set -euo pipefail
queue=${1:-sansu-test}
make_default=${2:-}
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

scheduler_running() { lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }

if ! scheduler_running; then
  mkdir -p /run/cups
  /usr/sbin/cupsd
  for _ in $(seq 1 100); do
    scheduler_running && break
    sleep 0.1
  done
  scheduler_running || { echo "cupsd did not start" >&2; exit 1; }
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  lpadmin -p "$queue" -v cups-pdf:/ -m "$ppd" -E
fi
cupsenable "$queue"
cupsaccept "$queue"

# The backend takes the document as it comes (a raw queue, no filters); a
# failed job is aborted rather than retried or stopping the queue.
here=$(cd "$(dirname "$0")/.." && pwd)
install -m 0755 "$here/tests/print/test_printer_backend.sh" /usr/lib/cups/backend/sansu-test-printer
for printer in fails cancels silent; do
  if ! lpstat -p "$queue-$printer" >/dev/null 2>&1; then
    lpadmin -p "$queue-$printer" -v "sansu-test-printer:/$printer" -m raw -E \
      -o printer-error-policy=abort-job 2>&1 | grep -v 'deprecated' >&2 || true
  fi
  cupsenable "$queue-$printer"
  cupsaccept "$queue-$printer"
done
if [ "$make_default" = "--default" ]; then
  lpadmin -d "$queue"
fi
lpstat -p "$queue" "$queue-fails" "$queue-cancels" "$queue-silent"
