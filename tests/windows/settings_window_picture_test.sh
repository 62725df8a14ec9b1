#!/usr/bin/env bash
# sostav.exe under Wine on the X server of $DISPLAY: the main window, then
# the settings window opened from the menu (F10, Down, Down, Enter), each
# checked on the screen's own pixels by window_picture.sh. The pictures are
# kept in WORK_DIR.
# Usage: settings_window_picture_test.sh SOSTAV_EXE WORK_DIR
set -euo pipefail
exe=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)
wine=$here/../../scripts/wine.sh

mkdir -p "$work"
cd "$(dirname "$exe")"
"$wine" "$exe" >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

wait_for() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "no window titled $1" >&2
  return 1
}

wait_for MainForm
main=$(xdotool search --onlyvisible --name '^MainForm$' | head -1)
sleep 0.5
xdotool windowfocus "$main"
"$here/window_picture.sh" MainForm "$work/main.png"
xdotool key --window "$main" F10 Down Down Return
wait_for SetUpWindow
sleep 0.5
"$here/window_picture.sh" SetUpWindow "$work/settings.png"
