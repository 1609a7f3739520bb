#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs every one for a short time, from its
# seed corpus fuzz/corpus/<name> and the dictionary fuzz/typed_text.dict,
# as many at once as there are cores. Inputs that break a property are kept
# as <build-dir>/crashes/<name>-crash-*; the script then fails.
#   tools/fuzz.sh [build-dir] [seconds per target]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${2:-20}
"$root/tools/setup.sh" --test
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" --parallel "$(nproc)"

mkdir -p "$build/crashes" "$build/logs"
run() {
  local name=$1 found
  found=$(mktemp -d) # what this run finds stays out of the seed corpus
  "$build/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict="$root/fuzz/typed_text.dict" -artifact_prefix="$build/crashes/$name-" \
    "$found" "$root/fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1
  local status=$?
  rm -rf "$found"
  return $status
}

failed=()
names=()
for fuzzer in "$build"/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  mkdir -p "$root/fuzz/corpus/$name"
  names+=("$name")
done
# Run them in batches of one per core.
for ((i = 0; i < ${#names[@]}; i += $(nproc))); do
  pids=()
  batch=("${names[@]:i:$(nproc)}")
  for name in "${batch[@]}"; do
    run "$name" &
    pids+=($!)
  done
  for k in "${!batch[@]}"; do
    if ! wait "${pids[$k]}"; then failed+=("${batch[$k]}"); fi
  done
done

for name in "${names[@]}"; do
  echo "== $name: $(grep -E '^Done [0-9]+ runs' "$build/logs/$name.log" || echo 'did not finish')"
done
if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "== $name broke a property:"
    tail -n 40 "$build/logs/$name.log"
  done
  exit 1
fi
