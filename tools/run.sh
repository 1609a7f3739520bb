#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# Without a display it runs inside a virtual one (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
"$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSANSU_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/sansu6"
else
  echo "No display found: the program runs inside an invisible virtual display (Xvfb)," >&2
  echo "so nothing will appear on screen. Stop it with Ctrl+C." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$build/sansu6"
fi
