#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the optimised build
# with tests and the AddressSanitizer build (each with the window tests again
# on a real X server, Xvfb), the search and CLI tests under ThreadSanitizer
# with every scan on two threads, the Windows build's tests under Wine with
# sostav-cli.exe compared against the Linux one, and the fuzz target for a
# bounded time.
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

run_preset tests
# The Windows programs, cross-built, and their tests under Wine; the Wine
# prefix's server is ended however the step ends.
echo "== windows-tests build =="
scripts/build.sh windows-tests
trap 'scripts/wine.sh --stop' EXIT
scripts/wine.sh --start  # a new prefix takes some 12 s: made before the tests are listed
echo "== windows-tests tests under Wine =="
ctest --preset windows-tests -LE xvfb -j2
echo "== windows-tests window tests under Wine on Xvfb =="
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows-tests -L xvfb
echo "== sostav-cli.exe against the Linux sostav-cli =="
tests/windows/differential_test.sh build/tests/cli/sostav-cli build/windows-tests/cli/sostav-cli.exe \
  build/windows-tests/differential
scripts/wine.sh --stop

# ---- The Windows installer and portable zip, as scripts/package.sh makes them ----
# Installed into a fresh Wine prefix and driven on Xvfb; the pictures of the
# windows go to docs/screenshots/: the main window under Wine, and the Linux
# ones the window tests took on Xvfb above.
echo "== Windows installer and portable zip under Wine =="
windows_packages=$(scripts/package.sh --windows)
tests/windows/portable_zip_test.sh "$(grep '\.zip$' <<< "$windows_packages")" build/tests/cli/sostav-cli \
  build/windows-tests/portable-zip
scripts/wine.sh --stop
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1280x1024x24" tests/windows/installer_test.sh "$(grep -- '-setup\.exe$' <<< "$windows_packages")" \
  build/windows-tests/tests/windows/installed_program_driver.exe build/tests/cli/sostav-cli \
  build/windows-tests/installer-test docs/screenshots
cp build/tests/tests/ui/main-window-after-search-xcb.png docs/screenshots/linux-main-window.png
cp build/tests/tests/ui/settings-window-xcb.png docs/screenshots/linux-settings-window.png
# ---- end of the Windows installer and portable zip ----

# The Debian package, installed into a fresh Debian 12 root.
echo "== Debian package =="
tests/packaging/package_test.sh
run_preset asan
echo "== tsan build =="
scripts/build.sh tsan
echo "== tsan tests =="
ctest --preset tsan -j2
echo "== fuzzing =="
[[ -x scripts/fuzz.sh ]] || { echo "scripts/fuzz.sh is missing or not executable: the fuzzing cannot run" >&2; exit 1; }
scripts/fuzz.sh "${SOSTAV_FUZZ_SECONDS:-120}"
echo "all tests passed"
