#!/usr/bin/env bash
# sostav's command line without a display: --help and --version answer and
# exit 0; starting the window says in one line that it cannot, and exits 1.
# Usage: command_line_test.sh SOSTAV VERSION
set -uo pipefail
sostav=$1 version=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs sostav with no display at all; sets status, out, err.
run() {
  local dir
  dir=$(mktemp -d)
  # A window opened after all is ended after 10 s.
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$sostav" "$@" >"$dir/out" 2>"$dir/err"
  status=$?
  out=$(cat "$dir/out") err=$(cat "$dir/err")
  rm -rf "$dir"
}

for option in --help -h; do
  run "$option"
  [[ $status -eq 0 ]] || fail "$option: exit status $status"
  [[ "$out" == "Usage: sostav "* && "$out" == *"--version"* ]] || fail "$option: no usage: $out"
  [[ -z "$err" ]] || fail "$option: wrote to standard error: $err"
done

for option in --version -V; do
  run "$option"
  [[ $status -eq 0 && "$out" == "sostav $version" && -z "$err" ]] ||
    fail "$option: status $status, output '$out', errors '$err'"
done

# The first option that answers wins, wherever it stands.
run -platform offscreen --version
[[ $status -eq 0 && "$out" == "sostav $version" ]] || fail "--version after Qt's options: $status '$out'"

run
[[ $status -eq 1 ]] || fail "without a display: exit status $status (134 is an abort)"
[[ -z "$out" ]] || fail "without a display: wrote to standard output: $out"
[[ $(printf '%s\n' "$err" | wc -l) -eq 1 && "$err" == "sostav: no display"* ]] ||
  fail "without a display: not one line saying so: $err"

# A display named but not there: Qt's words, then ours, and no abort.
dir=$(mktemp -d)
timeout 10 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4097 "$sostav" >/dev/null 2>"$dir/err"
status=$?
[[ $status -eq 1 ]] || fail "with an unreachable display: exit status $status"
[[ $(tail -n 1 "$dir/err") == "sostav: cannot open the window: no display could be reached (DISPLAY=:4097)" ]] ||
  fail "with an unreachable display: $(cat "$dir/err")"
rm -rf "$dir"

[[ $failures -eq 0 ]] && echo "sostav's command line answers without a display"
exit $((failures > 0))
