#!/usr/bin/env bash
# The program's windows under a real window manager (openbox), on the X
# server of $DISPLAY (Xvfb in the tests): the window class the desktop entry
# names, and the settings window kept above the disabled main window when
# the user clicks the main window.
# Usage: window_manager_test.sh SOSTAV DESKTOP_ENTRY WORK_DIR
set -euo pipefail
sostav=$1 desktop_entry=$2 work=$3

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
stop() { echo "FAIL: $*" >&2; exit 1; }
for tool in openbox xdotool xprop; do
  command -v "$tool" >/dev/null || stop "$tool is missing: install it with scripts/setup.sh"
done
[[ -n "${DISPLAY:-}" ]] || stop "no X server: run under xvfb-run"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

# A window manager of our own, unless the display has one already.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Started again when it ends at once: an X server that resets as the
# previous test's last client leaves refuses connections for a moment.
if ! wm_running; then
  for attempt in 1 2 3; do
    openbox --sm-disable >"$work.openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
      wm_running && break 2
      kill -0 "${pids[-1]}" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "${pids[-1]}" 2>/dev/null && break  # running, yet no window manager: no use starting another
    echo "openbox ended at once (attempt $attempt): $(cat "$work.openbox.log")" >&2
    sleep 1
  done
  wm_running || stop "openbox did not start: $(cat "$work.openbox.log")"
fi

rm -rf "$work" && mkdir -p "$work" && cd "$work"
QT_QPA_PLATFORM=xcb "$sostav" &
program=$!
pids+=("$program")

# The decimal id of the visible window titled exactly $1.
window() { timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
# Waits until the program shows more than $1 windows (a menu is one).
windows_over() {
  for _ in $(seq 100); do
    [[ $(xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l) -gt $1 ]] && return 0
    sleep 0.1
  done
  return 1
}
hex() { printf '0x%x' "$1"; }

main=$(window MainForm) || stop "the main window did not appear"

# WM_CLASS is Latin-1: the class must be the plain name the entry gives.
wm_class=$(xprop -id "$main" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n "$startup_class" ]] || fail "$desktop_entry has no StartupWMClass"
[[ "$wm_class" == *", \"$startup_class\"" ]] || fail "WM_CLASS is $wm_class, the desktop entry says $startup_class"

# Файл → Настройки, with the mouse and the keyboard as a user does it.
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 15 8 click 1
windows_over 1 || stop "the menu Файл did not open"
xdotool key Down Down Return
settings=$(window SetUpWindow) || stop "the settings window did not appear"

transient=$(xprop -id "$settings" WM_TRANSIENT_FOR)
[[ "$transient" == *"window id # $(hex "$main")" ]] || fail "the settings window is not a window of the main one: $transient"

# Clicking the greyed main window raises it, and its dialog with it.
above() {
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
  stacking=${stacking#*# }
  local order=" ${stacking//,/ } "
  local rest=${order#* $(hex "$main") }
  [[ "$rest" != "$order" && "$rest" == *" $(hex "$settings") "* ]]
}
above || fail "the settings window opened below the main window"
xdotool mousemove --window "$main" 10 250 click 1
sleep 1
above || fail "a click on the disabled main window hid the settings window behind it"
[[ $failures -eq 0 ]] || exit 1
echo "$wm_class; the settings window $(hex "$settings") is transient for $(hex "$main") and stays above it"
