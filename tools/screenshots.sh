#!/usr/bin/env bash
# Grabs every screen to PNG under Xvfb: ./tools/screenshots.sh [build-dir] [out-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/screenshots}
mkdir -p "$out"
SANSU_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  "$build/tests/sansu_gui_tests" --gtest_filter='Screenshots*'
echo "screenshots in $out"
