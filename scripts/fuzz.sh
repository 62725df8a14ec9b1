#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer) and runs each fuzz target for a
# bounded time: scan_fuzzer (the search against the plain one, both
# encodings, read failures and exceptions) and rules_fuzzer (the same under
# blanks, case ignored and Ё as Е). Each corpus grows in build/fuzz/ between
# runs; a failing input is saved there as crash-* and the script fails.
# Usage: scripts/fuzz.sh [SECONDS]   (default 120, for each target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-120}

cmake --preset fuzz > /dev/null
cmake --build build/fuzz -j2 --target scan_fuzzer rules_fuzzer
for target in scan_fuzzer rules_fuzzer; do
  corpus=build/fuzz/corpus
  [[ $target == scan_fuzzer ]] || corpus=build/fuzz/corpus-$target
  mkdir -p "$corpus"
  echo "fuzzing with $target for ${seconds}s" >&2
  ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" 2>&1 | tail -n 25
done
