#!/usr/bin/env bash
# Builds the logic with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs its tests there, then runs every libFuzzer target for a while.
# Usage: scripts/fuzz.sh [SECONDS-PER-TARGET [TARGET...]]   (default 60)
# Naming targets builds and runs only those, without the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
build=$root/build-fuzz
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCORVANE_FUZZ=ON -DCORVANE_WERROR=ON \
  -DCORVANE_BUILD_UI=OFF -DCORVANE_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$build" --target "${targets[@]}"
  fuzzers=("${targets[@]/#/$build/fuzz/}")
else
  cmake --build "$build"
  (cd "$build" && ctest --output-on-failure -j2)
  fuzzers=("$build"/fuzz/*)
fi
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus=$build/corpus/$name
  # Findings go beside the corpus, not into the folder the script was run
  # from; the tide database target's probe child, which libtcd may crash by
  # design, leaves its inputs there too.
  artifacts=$build/artifacts/$name/
  mkdir -p "$corpus" "$artifacts"
  seeds=()
  [ -d "$root/tests/fuzz-seeds/$name" ] && seeds=("$root/tests/fuzz-seeds/$name")
  echo "== $name for ${seconds}s"
  log=$build/$name.log
  status=0
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "${seeds[@]}" \
    >"$log" 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
  if [ $status -ne 0 ]; then
    echo "$name failed; see $log"
    grep -E 'ERROR|SUMMARY' "$log" | head -5
    failed=1
  fi
done
exit ${failed:-0}
