#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer) and runs each fuzz target for a
# bounded time, side by side (one processor each): scan_fuzzer (the search
# against the plain one, both encodings, read failures and exceptions) and
# rules_fuzzer (the same under blanks, case ignored and Ё as Е). Each corpus
# grows in build/fuzz/ between runs; a failing input is saved there as
# crash-* and the script fails.
# Usage: scripts/fuzz.sh [SECONDS]   (default 120, for each target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-120}

cmake --preset fuzz > /dev/null
cmake --build build/fuzz -j2 --target scan_fuzzer rules_fuzzer
targets=(scan_fuzzer rules_fuzzer)
declare -A runs=()
# Neither outlives the script.
stop_runs() {
  local run
  for run in "${runs[@]}"; do kill "$run" 2> /dev/null || true; done
}
trap stop_runs EXIT
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus
  [[ $target == scan_fuzzer ]] || corpus=build/fuzz/corpus-$target
  mkdir -p "$corpus"
  echo "fuzzing with $target for ${seconds}s" >&2
  ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" > "build/fuzz/$target.log" 2>&1 &
  runs[$target]=$!
done
# Each one's end of output once both are done; the status of each counts.
failed=0
for target in "${targets[@]}"; do
  status=0
  wait "${runs[$target]}" || status=$?
  echo "== $target (exit status $status)"
  tail -n 25 "build/fuzz/$target.log"
  [[ $status -eq 0 ]] || failed=1
done
exit $failed
