#!/usr/bin/env bash
# Readies the X server of $DISPLAY for the window tests under Wine, or ends
# what it started. Wine starts a desktop process (explorer.exe /desktop) with
# the first window on a display, and that process keeps the output it
# inherits open for some 20 s after the program ends: CTest, reading each
# test's output, would wait that long after every test. Started here, apart
# from any test's output, it serves them all. A window manager (openbox, if
# there is none yet) makes each window come up at once, as on Windows,
# where there is always one.
# Usage: wine_desktop.sh start WINE_SH STATE_DIR | wine_desktop.sh stop WINE_SH STATE_DIR
set -euo pipefail

wine_sh=$2 state=$3

if [[ "$1" == "stop" ]]; then
  # Each was started as a session of its own: all its processes go, Wine's
  # start.exe and explorer.exe too, which leave wine.sh's process group.
  for name in desktop openbox; do
    if [[ -f "$state/$name.pid" ]]; then
      session=$(cat "$state/$name.pid")
      mapfile -t members < <(ps -eo pid=,sid= | awk -v sid="$session" '$2 == sid { print $1 }')
      [[ ${#members[@]} -eq 0 ]] || kill "${members[@]}" 2>/dev/null || true
    fi
    rm -f "$state/$name.pid"
  done
  # A desktop a test program started for itself, had this one gone, lives in
  # that program's session: ending the prefix's server ends it and every
  # other Wine process of the tests. Started again apart from any output, it
  # serves the next program as it served the first.
  "$wine_sh" --stop
  "$wine_sh" --start
  exit 0
fi

mkdir -p "$state"
[[ -n "${DISPLAY:-}" ]] || { echo "no X server: run under xvfb-run" >&2; exit 1; }
if command -v openbox >/dev/null && command -v xprop >/dev/null &&
  ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  setsid openbox --sm-disable </dev/null >"$state/openbox.log" 2>&1 &
  echo $! >"$state/openbox.pid"
fi
# A Wine program run without a display shortly before (wine.sh --start, a
# window program's --help) leaves the server a desktop with no display for
# some seconds, which the windows would join and never show on: this desktop
# starts a server of its own, on the display.
"$wine_sh" --stop
setsid "$wine_sh" explorer.exe /desktop </dev/null >/dev/null 2>&1 &
desktop=$!
echo $desktop >"$state/desktop.pid"
# Ready once Wine's desktop process runs, named by its Windows path:
# wine.sh's own command line, which also ends in "explorer.exe /desktop", is
# not it. The server is new, so any desktop is on the display.
for _ in $(seq 100); do
  if ps -eo args= | grep -q "^C:.*\\\\explorer\\.exe /desktop"; then exit 0; fi
  sleep 0.2
done
echo "the Wine desktop did not come up" >&2
exit 1
