#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the optimised build and
# the sanitizer build, the window tests again on a real X server (Xvfb), and
# the fuzz target for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh
scripts/make-dictionary.sh

run_preset() {
  local preset=$1
  echo "== $preset build =="
  scripts/build.sh "$preset"
  echo "== $preset tests (offscreen) =="
  ctest --preset "$preset" -LE xvfb -j2
  echo "== $preset tests on Xvfb =="
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -L xvfb
}

run_preset release
# The Debian package, installed into a fresh Debian 12 root.
echo "== Debian package =="
tests/packaging/package_test.sh
run_preset asan
echo "== fuzzing =="
[[ -x scripts/fuzz.sh ]] || { echo "scripts/fuzz.sh is missing or not executable: the fuzzing cannot run" >&2; exit 1; }
scripts/fuzz.sh "${SOSTAV_FUZZ_SECONDS:-120}"
echo "all tests passed"
