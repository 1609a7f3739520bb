#!/usr/bin/env bash
# Installs what is missing for building and running (not for testing), builds
# the program and starts it, saying at each step what it does. Without a
# display it runs inside a virtual one (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
step() { printf '\n== %s\n' "$*" >&2; }

step "1/3 The Debian packages the program needs (apt installs the missing ones the first time)"
"$root/tools/setup.sh"

step "2/3 Building the program in $build (the first build takes several minutes; later ones redo only what changed)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSANSU_BUILD_TESTS=OFF >/dev/null
# Ninja shows how far it is: [percent done, steps done/all steps].
NINJA_STATUS="[%p %f/%t] " cmake --build "$build" --parallel "$(nproc)"

step "3/3 Starting the program"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/sansu6"
else
  echo "No display found: the program runs inside an invisible virtual display (Xvfb)," >&2
  echo "so nothing will appear on screen. Stop it with Ctrl+C." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$build/sansu6"
fi
