#!/usr/bin/env bash
# Installs what is missing on Debian 12 (with apt), only what is asked for:
#   tools/setup.sh         what building and running the program need
#   tools/setup.sh --test  that, and what the tests, benchmarks, fuzzing, the
#                          package checks and the tests' print queue need
set -euo pipefail

# Building and running the program (tools/run.sh, tools/package.sh).
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  libcups2-dev libxcb1-dev
  libqt6sql6-sqlite libqt6sql6-psql libpq-dev
  libgmp-dev libmpfr-dev libsodium-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fontconfig python3-fonttools
  xvfb xauth
)
# Testing, benchmarking, fuzzing, checking the package and printing to the
# tests' own CUPS queue (tools/test.sh, tools/fuzz.sh, .ci/run).
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  x11-utils imagemagick poppler-utils
  librsvg2-bin file desktop-file-utils appstream lintian
  postgresql-15
  cups cups-client printer-driver-cups-pdf
  clang libclang-rt-14-dev
  at-spi2-core python3-pyatspi xdotool dbus-daemon
)

packages=("${run_packages[@]}")
if [ "${1:-}" = "--test" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${#missing[@]} Debian packages with apt (only the first time): ${missing[*]}" >&2
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
