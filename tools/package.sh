#!/usr/bin/env bash
# Builds the program's Debian package and prints its path:
#   tools/package.sh [build-dir]
# A build tree that is configured already is packaged as it stands; a new one
# (build-release by default, the one tools/run.sh uses) is configured as a
# release build without the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
"$root/tools/setup.sh" >&2
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSANSU_BUILD_TESTS=OFF >&2
fi
cmake --build "$build" --parallel "$(nproc)" >&2
rm -f "$build"/sansu6_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/sansu6_*.deb
