#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the optimised build
# with tests and the AddressSanitizer build (each with the window tests again
# on a real X server, Xvfb), the search and CLI tests that run threads under
# ThreadSanitizer with every scan on two threads, the Windows build's tests
# under Wine (the window's on Xvfb) with sostav-cli.exe compared against the
# Linux one, the Windows installer and portable zip installed and used under
# Wine, the Debian package in a fresh Debian root, and the fuzz targets for a
# bounded time. The pictures of the windows go to docs/screenshots/.
# The dictionaries are made once, here, and read by every build and test.
# Steps that wait on other things than the processor (the network, Wine, the
# X server) run alongside the builds; each step prints its time, and the
# output of those alongside is printed whole when they end. The script fails
# when any step fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export STEPS_LOG_DIR=$root/build/test-steps
rm -rf "$STEPS_LOG_DIR"
source scripts/lib/steps.sh
run_started=$SECONDS  # not "started": a step in progress has a local of that name
finish() {
  local status=$?
  steps_stop
  steps_times
  echo "== $((SECONDS - run_started)) s in all"
  exit $status
}
trap finish EXIT

window_tests() {
  local preset=$1
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -L xvfb
}

# The Windows programs, cross-built, and their tests under Wine (the
# window's on Xvfb), then sostav-cli.exe against the Linux one of the tests
# build; then the installer and the portable zip that scripts/package.sh
# makes of the programs just tested, installed into a fresh Wine prefix and
# used, the window driven on Xvfb and pictured into docs/screenshots/. The
# Wine prefixes' servers are ended however the step ends.
windows_tests() {
  trap 'scripts/wine.sh --stop' EXIT
  echo "== windows-tests build"
  scripts/build.sh windows-tests
  scripts/wine.sh --start  # a new prefix takes some 12 s: made once, before the tests start
  echo "== windows-tests tests under Wine"
  ctest --preset windows-tests -LE xvfb -j2
  echo "== windows-tests window tests under Wine on Xvfb"
  window_tests windows-tests
  echo "== sostav-cli.exe against the Linux sostav-cli"
  tests/windows/differential_test.sh build/tests/cli/sostav-cli build/windows-tests/cli/sostav-cli.exe \
    build/windows-tests/differential
  scripts/wine.sh --stop
  echo "== Windows installer and portable zip under Wine"
  local packages
  packages=$(scripts/package.sh --windows-from build/windows-tests)
  tests/windows/portable_zip_test.sh "$(grep '\.zip$' <<< "$packages")" build/tests/cli/sostav-cli \
    build/windows-tests/portable-zip
  scripts/wine.sh --stop
  mkdir -p docs/screenshots
  xvfb-run -a -s "-screen 0 1280x1024x24" tests/windows/installer_test.sh \
    "$(grep -- '-setup\.exe$' <<< "$packages")" build/windows-tests/tests/windows/installed_program_driver.exe \
    build/tests/cli/sostav-cli build/windows-tests/installer-test docs/screenshots
}

# The window tests of the tests build on Xvfb, and the pictures they took.
linux_window_tests() {
  window_tests tests
  mkdir -p docs/screenshots
  cp build/tests/tests/ui/main-window-after-search-xcb.png docs/screenshots/linux-main-window.png
  cp build/tests/tests/ui/settings-window-xcb.png docs/screenshots/linux-settings-window.png
}

step "setup" scripts/setup.sh
step "dictionaries" scripts/make-dictionary.sh
# Most of its time goes to the network and to dpkg in the fresh root.
step_start "Debian package" tests/packaging/package_test.sh
step "tests build" scripts/build.sh tests
step_start "Windows build and tests under Wine" windows_tests
step "tests (offscreen)" ctest --preset tests -LE xvfb -j2
# The tests on Xvfb run one at a time, on one processor: the next build
# takes the other.
step_start "tests on Xvfb" linux_window_tests
step "asan build" scripts/build.sh asan
step_wait "tests on Xvfb"
step "asan tests (offscreen)" ctest --preset asan -LE xvfb -j2
step_start "asan tests on Xvfb" window_tests asan
step "tsan build" scripts/build.sh tsan
step "tsan tests" ctest --preset tsan -j2
step_wait "asan tests on Xvfb"
failed=0
step_wait "Windows build and tests under Wine" || failed=1
step_wait "Debian package" || failed=1
[[ $failed -eq 0 ]] || exit 1
# Last and alone: the two fuzz targets side by side take both processors.
[[ -x scripts/fuzz.sh ]] || { echo "scripts/fuzz.sh is missing or not executable: the fuzzing cannot run" >&2; exit 1; }
step "fuzzing" scripts/fuzz.sh "${SOSTAV_FUZZ_SECONDS:-120}"
echo "all tests passed"
