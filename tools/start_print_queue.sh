#!/usr/bin/env bash
# Gives the print buttons a real printer to try: starts the CUPS scheduler if
# it is not running and makes a cups-pdf queue (jobs end up as PDF files).
# The queue does not become the default printer unless --default is given, so
# the machine's own printing stays as it was; the tests print through the
# queue named in SANSU_TEST_PRINT_QUEUE. Safe to run again: an existing queue
# is kept, a running scheduler is reused.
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
if [ "$make_default" = "--default" ]; then
  lpadmin -d "$queue"
fi
lpstat -p "$queue"
