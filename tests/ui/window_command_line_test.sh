#!/usr/bin/env bash
# The window programs' command lines as a user meets them: --help and
# --version answered without a display; a bad option or an operand refused
# with exit 2 and a pointer to --help; without a display, or with one that
# cannot be reached, one line saying so and exit 1, where Qt would abort.
# With EMULATOR (Wine), the programs' .exe, which answer the same, lines
# ending in CR LF, and take no options of Qt's; a display is no concern there.
# Usage: window_command_line_test.sh BIN_DIR VERSION [EMULATOR]
set -uo pipefail
bin=$1 version=$2 emulator=${3:-}
launch=() suffix="" line_end=""
[[ -n $emulator ]] && launch=("$emulator") suffix=.exe line_end=$'\r'
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Each window: its synopsis, its operand refused ("" for one it takes), and
# the command-line sibling it names without a display ("" for none).
programs=(
  "sostav-balda-window|[OPTION]|Word.txt|; sostav-balda finds the same moves without one"
  "sostav-erudit-window|[OPTION]|Word.txt|; sostav-erudit finds the same moves without one"
  "sostav-guess-window|[OPTION]|Word.txt|; sostav-guess gives the same hints without one"
  "sostav-slova|[OPTION] [WORD]||"
)

# run [VARIABLE=VALUE]... PROGRAM ARGUMENT...: runs the window PROGRAM with
# the environment given; sets status, out, err (lines without their end).
run() {
  local dir variables=()
  dir=$(mktemp -d)
  while [[ $1 == *=* ]]; do variables+=("$1") && shift; done
  local program=$1
  shift
  # A window opened after all is ended after 10 s (Wine's first start takes longer).
  timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${variables[@]}" "${launch[@]}" \
    "$bin/$program$suffix" "$@" >"$dir/out" 2>"$dir/err"
  status=$?
  out=$(sed "s/$line_end\$//" "$dir/out") err=$(sed "s/$line_end\$//" "$dir/err")
  rm -rf "$dir"
}

# expect_mistake PROGRAM MESSAGE ARGUMENT...: refused with exit 2, MESSAGE
# and the pointer to --help the last lines of standard error (Qt may warn
# before them).
expect_mistake() {
  local program=$1 message=$2
  shift 2
  run QT_QPA_PLATFORM=offscreen "$program" "$@"
  [[ $status -eq 2 && -z "$out" ]] || fail "$program $*: status $status, output '$out'"
  [[ $(tail -n 2 <<<"$err") == "$program: $message"$'\n'"Try '$program --help' for more information." ]] ||
    fail "$program $*: $err"
}

for entry in "${programs[@]}"; do
  IFS='|' read -r program synopsis operand sibling <<<"$entry"
  for option in --help -h; do
    run "$program" "$option"
    [[ $status -eq 0 && -z "$err" ]] || fail "$program $option: status $status, errors '$err'"
    [[ "$out" == "Usage: $program $synopsis"$'\n'* ]] || fail "$program $option: no usage: $out"
    [[ "$out" == *$'\n'"  -V, --version  "* &&
      "$out" == *"On Linux, Qt's own options, such as -display and -platform, are also taken." ]] ||
      fail "$program $option: not the options: $out"
  done
  for option in --version -V; do
    run "$program" "$option"
    [[ $status -eq 0 && "$out" == "$program $version" && -z "$err" ]] ||
      fail "$program $option: status $status, output '$out', errors '$err'"
  done

  expect_mistake "$program" "unknown option '--bogus'" --bogus
  expect_mistake "$program" "option '--help' takes no value" --help=1
  [[ -n $operand ]] && expect_mistake "$program" "too many arguments: '$operand'" "$operand"
  [[ -n $emulator ]] && continue

  # Qt's options are Qt's: the answer still comes.
  run "$program" -platform offscreen --version
  [[ $status -eq 0 && "$out" == "$program $version" ]] || fail "$program --version after Qt's options: $status '$out'"

  run "$program"
  [[ $status -eq 1 && -z "$out" ]] || fail "$program without a display: status $status (134 is an abort), output '$out'"
  [[ "$err" == "$program: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)$sibling" ]] ||
    fail "$program without a display: not one line saying so: $err"

  run DISPLAY=:4097 "$program"
  [[ $status -eq 1 ]] || fail "$program with an unreachable display: status $status"
  [[ $(tail -n 1 <<<"$err") == "$program: cannot open the window: no display could be reached (DISPLAY=:4097)" ]] ||
    fail "$program with an unreachable display: $err"
done

[[ $failures -eq 0 ]] && echo "the windows' command lines answer as the command-line programs do"
exit $((failures > 0))
