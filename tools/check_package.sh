#!/usr/bin/env bash
# Checks a built package the way a distribution would, then starts the
# program from it:   tools/check_package.sh path/to/sansu6_*.deb
# Validates the desktop entry and the AppStream metainfo (with the metainfo's
# network checks, as a software centre's pipeline runs them), runs lintian, looks
# for paths of this machine in the files and for run paths that are not
# absolute folders (tools/check_run_paths.sh), unpacks the package into a
# temporary root and starts the unpacked program in a virtual display until
# its first window is on screen, drawn from the package's own faces.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

echo "-- desktop entry and AppStream metainfo"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
report=$(appstreamcli validate-tree "$tree") || { echo "$report"; exit 1; }
echo "$report"
if grep -qE '^ *[EW]:' <<<"$report"; then
  echo "the metainfo has errors or warnings" >&2
  exit 1
fi

echo "-- lintian"
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)

echo "-- no path of the build machine"
if grep -rlaF "$root" "$tree"; then
  echo "the files above hold the path $root" >&2
  exit 1
fi

echo "-- run paths of the programs and modules"
"$root/tools/check_run_paths.sh" "$tree"

echo "-- the unpacked program starts"
# The window that appears first is the splash; the window manager would know
# it by its class, the program's name.
cat >"$tree/start.sh" <<'SCRIPT'
"$1/usr/bin/sansu6" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  id=$(xwininfo -root -tree | awk '/\("sansu6" "sansu6"\)/ {print $1}' | while read -r w; do
    xwininfo -id "$w" | grep -q 'IsViewable' && echo "$w"; done | head -n 1)
  if [ -n "$id" ]; then
    echo "first window on screen: $(xprop -id "$id" _NET_WM_NAME | sed 's/^[^=]*= //')"
    # Its texts are drawn from the package's own copies of the faces.
    faces=$(grep -oE '/[^ ]*\.(ttf|otf|ttc)$' "/proc/$pid/maps" | sort -u)
    echo "fonts read: $(echo $faces)"
    if ! grep -q "^$1/usr/share/sansu6/fonts/" <<<"$faces" || grep -qv "^$1/usr/share/sansu6/fonts/" <<<"$faces"; then
      echo "the program does not draw from the package's own faces alone" >&2
      exit 1
    fi
    exit 0
  fi
  kill -0 $pid 2>/dev/null || { echo "the program ended without a window" >&2; exit 1; }
  sleep 0.2
done
echo "no window within 20 seconds" >&2
exit 1
SCRIPT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$tree/start.sh" "$tree"
