#!/usr/bin/env bash
# Grabs every screen to PNG under Xvfb: ./tools/screenshots.sh [build-dir] [out-dir]
# The virtual screen is large enough for every window at the scale asked for
# (QT_SCALE_FACTOR), so that each is grabbed whole as designed; a smaller one
# can be asked for with SANSU_SCREEN (e.g. 1366x768), where windows larger
# than the screen scroll.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/screenshots}
mkdir -p "$out"
screen=${SANSU_SCREEN:-1280x1024}
if [ -z "${SANSU_SCREEN:-}" ] && [ "${QT_SCALE_FACTOR:-1}" = 2 ]; then
  screen=2560x2048
fi
SANSU_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" \
  "$build/tests/sansu_gui_tests" --gtest_filter='Screenshots*'
echo "screenshots in $out"
