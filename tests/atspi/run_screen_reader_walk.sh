#!/usr/bin/env bash
# Runs screen_reader_walk.py in an X display (Xvfb) and a D-Bus session of its
# own with the AT-SPI accessibility bus, all stopped again at the end.
#   run_screen_reader_walk.sh PROGRAM [WALK.py [ARGUMENTS...]]
# (the walk from the splash to a graded sheet unless another is named).
# Without the tools it needs it skips (exit 77), unless SANSU_REQUIRE_ATSPI=1
# (CI), where a missing tool fails the test.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3 || true)

missing=()
for tool in xvfb-run Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || missing+=("$tool")
done
if [ -z "$python" ] || ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null; then
  missing+=(python3-pyatspi)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing for the screen reader test: ${missing[*]} (tools/setup.sh installs them)"
  [ "${SANSU_REQUIRE_ATSPI:-0}" = 1 ] && exit 1
  exit 77
fi

# The accessibility bus is started in the session, and stopped with it.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    "$@"
    status=$?
    kill $launcher 2>/dev/null
    wait $launcher 2>/dev/null
    exit $status' walk "$python" "$here/${2:-screen_reader_walk.py}" "$1" "${@:3}"
