#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer) and runs the scan fuzzer for a
# bounded time: the fast scan against the reference one on arbitrary bytes.
# The corpus grows in build/fuzz/corpus between runs; a failing input is
# saved there as crash-* and the script fails.
# Usage: scripts/fuzz.sh [SECONDS]   (default 120)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-120}

cmake --preset fuzz > /dev/null
cmake --build build/fuzz -j2 --target scan_fuzzer
corpus=build/fuzz/corpus
mkdir -p "$corpus"
echo "fuzzing the scan for ${seconds}s" >&2
ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/fuzz/fuzz/scan_fuzzer -max_total_time="$seconds" -max_len=8192 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus" 2>&1 | tail -n 25
