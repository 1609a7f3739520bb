#!/usr/bin/env bash
# Checks that no program or module under the given folders can be made to
# load a library from a folder its user did not choose:
#   tools/check_run_paths.sh FOLDER...
# Every ELF file found (programs, modules) may carry a run path (RPATH or
# RUNPATH) only of absolute folders. The loader reads an empty entry as the
# current folder, and a relative one, $ORIGIN among them, as a folder that
# moves with the file; the program has no libraries of its own to find.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 FOLDER..." >&2; exit 2; }
checked=0
bad=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  checked=$((checked + 1))
  while IFS= read -r path; do
    IFS=: read -r -a entries <<<"$path"
    # A path ending in ':' has one more, empty entry that read drops.
    [[ $path == *: || -z $path ]] && entries+=("")
    for entry in "${entries[@]}"; do
      if [[ $entry != /* ]]; then
        echo "$file: run path [$path] has the entry '$entry', which is not an absolute folder" >&2
        bad=$((bad + 1))
        break
      fi
    done
  done < <(readelf -d "$file" 2>/dev/null | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
# CMake's own probes, and the staging folder of a package, which is checked
# as the package itself.
done < <(find "$@" -type f \( -perm -u+x -o -name '*.so*' \) -not -path '*/CMakeFiles/*' \
           -not -path '*/_CPack_Packages/*' -print0)
if [ "$checked" -eq 0 ]; then
  echo "no program or module found under $*" >&2
  exit 1
fi
echo "$checked programs and modules checked, $bad with a run path that is not absolute"
[ "$bad" -eq 0 ]
