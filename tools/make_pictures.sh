#!/usr/bin/env bash
# Makes every PNG of the program from its SVG source, at 8 bits per channel and
# at the size it is shown (96 dpi), so that a window decodes no more than it
# paints; and each picture again at twice that size (name@2x.png), which a
# display scaled past 100 % shows instead, so that it stays sharp. The PNGs
# are committed; after changing an SVG, run this and commit both.
#   tools/make_pictures.sh          writes the PNGs into the source tree
#   tools/make_pictures.sh --check  fails when a committed PNG differs from what it would write
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pictures=resources/pictures
icons=resources/icons
# The icon is named after the program's desktop name, set in CMakeLists.txt.
app_id=$(sed -n 's/^set(SANSU_APP_ID \(.*\))$/\1/p' "$root/CMakeLists.txt")

# source SVG | PNG | width | height
table=(
  "$pictures/menu_background.svg|$pictures/menu_background.png|640|480"
  "$pictures/logo.svg|$pictures/logo.png|121|159"
  "$pictures/bear.svg|$pictures/bear.png|80|80"
  "$pictures/bear.svg|$pictures/bear_small.png|48|48"
  "$pictures/show_star.svg|$pictures/show_star.png|32|32"
  "$pictures/show_balloon.svg|$pictures/show_balloon.png|32|32"
  "$pictures/show_ball.svg|$pictures/show_ball.png|32|32"
  "$pictures/show_bird.svg|$pictures/show_bird.png|32|32"
)
# Twice the size, for scaled displays.
for row in "${table[@]}"; do
  IFS='|' read -r svg png width height <<<"$row"
  table+=("$svg|${png%.png}@2x.png|$((2 * width))|$((2 * height))")
done
# The program's icon at the sizes desktops look for besides the SVG itself.
for size in 16 24 32 48 64 128 256; do
  table+=("$icons/$app_id.svg|$icons/${size}x${size}/$app_id.png|$size|$size")
done

check=false
[ "${1:-}" = "--check" ] && check=true
out=$root
if $check; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi

for row in "${table[@]}"; do
  IFS='|' read -r svg png width height <<<"$row"
  mkdir -p "$(dirname "$out/$png")"
  rsvg-convert --width "$width" --height "$height" --output "$out/$png" "$root/$svg"
done

if $check; then
  stale=()
  for row in "${table[@]}"; do
    IFS='|' read -r svg png _ <<<"$row"
    cmp -s "$out/$png" "$root/$png" || stale+=("$png")
  done
  if [ ${#stale[@]} -gt 0 ]; then
    echo "not what tools/make_pictures.sh makes from the SVG sources (run it and commit):" >&2
    printf '  %s\n' "${stale[@]}" >&2
    exit 1
  fi
  echo "all ${#table[@]} PNGs match their SVG sources"
fi
