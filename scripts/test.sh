#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the optimised build
# with tests and the AddressSanitizer build (each with the window tests again
# on a real X server, Xvfb), the search and CLI tests that run threads under
# ThreadSanitizer with every scan on two threads, the Windows build's tests
# under Wine (the window's on Xvfb) with sostav-cli.exe compared against the
# Linux one, the Windows installer and portable zip installed and used under
# Wine, the Debian package in a fresh Debian root, and the fuzz targets for a
# bounded time. The pictures of the windows go to build/screenshots/
# (scripts/screenshots.sh puts them into docs/screenshots/); the run changes
# no tracked file. The dictionaries are made once, here, and read by every
# build and test.
# Steps that wait on other things than the processor (the network, Wine, the
# X server) run alongside the builds; each step prints its time, and the
# output of those alongside is printed whole when they end. A failed step
# does not stop the others: those that need it are skipped, the rest run,
# and the script fails at the end, naming the failed steps.
# Usage: scripts/test.sh            every step
#        scripts/test.sh STEP...    only these, and the steps they need first
#        scripts/test.sh --list     the steps, each with what it needs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Each step: what it needs to have run first, and what it does.
declare -A needs=() about=()
define() { needs[$1]=$2 about[$1]=$3 step_order+=("$1"); }
step_order=()
define setup "" "installs the Debian packages (scripts/setup.sh)"
define dictionaries "setup" "makes Word.txt and the other dictionaries"
define package "setup dictionaries" "the Debian package in a fresh Debian root"
define tests-build "setup" "builds the tests preset"
define windows "tests-build dictionaries" "the Windows build's tests, installer and zip under Wine"
define tests "tests-build dictionaries" "the tests preset's tests, offscreen"
define tests-xvfb "tests-build dictionaries" "the tests preset's window tests on Xvfb"
define asan-build "setup" "builds the asan preset"
define asan-tests "asan-build dictionaries" "the asan preset's tests, offscreen"
define asan-xvfb "asan-build dictionaries" "the asan preset's window tests on Xvfb"
define tsan-build "setup" "builds the tsan preset"
define tsan-tests "tsan-build dictionaries" "the tsan preset's tests"
define fuzzing "setup" "the fuzz targets for \${SOSTAV_FUZZ_SECONDS:-120} s each"

if [[ ${1:-} == --list ]]; then
  for name in "${step_order[@]}"; do
    printf '%-13s %s%s\n' "$name" "${about[$name]}" "${needs[$name]:+ (needs: ${needs[$name]})}"
  done
  exit 0
fi

# The steps asked for, and all they need.
declare -A wanted=()
want() {
  [[ -v "needs[$1]" ]] || { echo "$0: no step \"$1\" (scripts/test.sh --list names them)" >&2; exit 2; }
  [[ -v "wanted[$1]" ]] && return 0
  wanted[$1]=1
  local need
  for need in ${needs[$1]}; do want "$need"; done
}
if [[ $# -eq 0 ]]; then
  set -- "${step_order[@]}"
fi
for name in "$@"; do want "$name"; done

export STEPS_LOG_DIR=$root/build/test-steps
rm -rf "$STEPS_LOG_DIR"
source scripts/lib/steps.sh
screenshots=$root/build/screenshots
run_started=$SECONDS  # not "started": a step in progress has a local of that name
declare -A outcome=()  # passed, failed or skipped, once a step has ended
finish() {
  local status=$?
  steps_stop
  steps_times
  echo "== $((SECONDS - run_started)) s in all"
  exit $status
}
trap finish EXIT

# Whether the step is asked for and all it needs has passed; says why not.
ready() {
  local name=$1 need
  [[ -v "wanted[$name]" ]] || return 1
  for need in ${needs[$name]}; do
    if [[ ${outcome[$need]:-} != passed ]]; then
      echo "== $name: skipped, \"$need\" ${outcome[$need]:-did not run}"
      outcome[$name]=skipped
      return 1
    fi
  done
}

# NAME COMMAND...: runs the step now, if ready.
run() {
  local name=$1 status=0
  ready "$name" || return 0
  shift
  # Called apart and waited for: a step called on the left of || would run
  # with set -e ignored all through it.
  step "$name" "$@" &
  wait $! || status=$?
  outcome[$name]=$([[ $status -eq 0 ]] && echo passed || echo failed)
}

# NAME COMMAND...: starts the step alongside, if ready; run_wait NAME ends it.
run_start() {
  ready "$1" || return 0
  step_start "$@"
}
run_wait() {
  local name=$1 status=0
  [[ -v "steps_running[$name]" ]] || return 0
  step_wait "$name" || status=$?
  outcome[$name]=$([[ $status -eq 0 ]] && echo passed || echo failed)
}

window_tests() {
  local preset=$1
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -L xvfb
}

# The Windows programs, cross-built, and their tests under Wine (the
# window's on Xvfb), then sostav-cli.exe against the Linux one of the tests
# build; then the installer and the portable zip that scripts/package.sh
# makes of the programs just tested, installed into a fresh Wine prefix and
# used, the window driven on Xvfb and pictured into build/screenshots/. The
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
  echo "== sostav-erudit.exe against the Linux sostav-erudit"
  tests/windows/erudit_differential_test.sh build/tests/cli/sostav-erudit build/windows-tests/cli/sostav-erudit.exe \
    build/windows-tests/erudit-differential
  scripts/wine.sh --stop
  echo "== sostav-guess.exe against the Linux sostav-guess"
  tests/windows/guess_differential_test.sh build/tests/cli/sostav-guess build/windows-tests/cli/sostav-guess.exe \
    build/windows-tests/guess-differential
  scripts/wine.sh --stop
  echo "== Windows installer and portable zip under Wine"
  local packages
  packages=$(scripts/package.sh --windows-from build/windows-tests)
  tests/windows/portable_zip_test.sh "$(grep '\.zip$' <<< "$packages")" build/tests/cli/sostav-cli \
    build/windows-tests/portable-zip
  scripts/wine.sh --stop
  mkdir -p "$screenshots"
  xvfb-run -a -s "-screen 0 1280x1024x24" tests/windows/installer_test.sh \
    "$(grep -- '-setup\.exe$' <<< "$packages")" build/windows-tests/tests/windows/installed_program_driver.exe \
    build/tests/cli/sostav-cli build/windows-tests/installer-test "$screenshots"
}

# The window tests of the tests build on Xvfb, and the pictures they took.
linux_window_tests() {
  window_tests tests
  mkdir -p "$screenshots"
  cp build/tests/tests/ui/main-window-after-search-xcb.png "$screenshots/linux-main-window.png"
  cp build/tests/tests/ui/settings-window-xcb.png "$screenshots/linux-settings-window.png"
  cp build/tests/tests/ui/erudit-window-xcb.png "$screenshots/linux-erudit-window.png"
  cp build/tests/tests/ui/guess-window-xcb.png "$screenshots/linux-guess-window.png"
}

run setup scripts/setup.sh
run dictionaries scripts/make-dictionary.sh
# Most of its time goes to the network and to dpkg in the fresh root.
run_start package tests/packaging/package_test.sh
run tests-build scripts/build.sh tests
run_start windows windows_tests
run tests ctest --preset tests -LE xvfb -j2
# The tests on Xvfb run one at a time, on one processor: the next build
# takes the other.
run_start tests-xvfb linux_window_tests
run asan-build scripts/build.sh asan
run_wait tests-xvfb
run asan-tests ctest --preset asan -LE xvfb -j2
run_start asan-xvfb window_tests asan
run tsan-build scripts/build.sh tsan
run tsan-tests ctest --preset tsan -j2
run_wait asan-xvfb
run_wait windows
run_wait package
# Last and alone: the two fuzz targets side by side take both processors.
run fuzzing scripts/fuzz.sh "${SOSTAV_FUZZ_SECONDS:-120}"

failed=()
for name in "${step_order[@]}"; do
  [[ ${outcome[$name]:-} == passed || ! -v "wanted[$name]" ]] || failed+=("$name (${outcome[$name]:-did not run})")
done
if [[ ${#failed[@]} -gt 0 ]]; then
  printf '== not passed: %s\n' "${failed[@]}"
  exit 1
fi
echo "all tests passed"
