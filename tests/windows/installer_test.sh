#!/usr/bin/env bash
# The Windows installer as a user meets it, in a fresh Wine prefix: a silent
# install (/S) puts the programs, the dictionaries and the licences into
# Program Files, a Start-menu shortcut that starts the window in that folder,
# and an entry in "Programs and Features"; sostav-cli.exe finds the words of
# the installed Word.txt; the window, started as its shortcut starts it, lists
# for ПЕРПЕНДИКУЛЯРНОСТЬ typed and Enter what the Linux sostav-cli lists for
# the same dictionary, and paints those lines (and no text before); the
# settings window and the exit question work; the silent uninstall leaves no
# file, registry key or value behind.
# The window's part needs an X display (xvfb-run); with SCREENSHOTS it saves
# pictures of the main and settings windows there, each checked for being drawn.
# Usage: installer_test.sh INSTALLER DRIVER LINUX_CLI WORK_DIR [SCREENSHOTS]
#   DRIVER: installed_program_driver.exe of the windows-tests build
set -euo pipefail
installer=$(realpath "$1")
driver=$(realpath "$2")
linux_cli=$(realpath "$3")
work=$4
shots=${5:+$(realpath "$5")}
root=$(cd "$(dirname "$0")/../.." && pwd)
wine=$root/scripts/wine.sh
WINEPREFIX=$(realpath -m "$work")/prefix
export WINEPREFIX
server=/usr/lib/wine/wineserver
# Wine would mirror the Start menu's shortcuts into the user's Linux menus.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
started=$SECONDS
phase() { echo "== $* ($((SECONDS - started)) s)"; }
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

key=io.github.sostav.Sostav
name="Программа составления слов"
version=$(sed -n 's/^project(sostav VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
install_dir="$WINEPREFIX/drive_c/Program Files/sostav"
windows_dir='C:\Program Files\sostav'
shortcut_dir='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"

# The server ends with the test; its registry is on disk only once it has ended.
stop() { "$wine" --stop; "$server" -w 2> /dev/null || true; }
trap stop EXIT
stop
rm -rf "$work"
mkdir -p "$work"

# Every file of the prefix's drive, and every registry key and value (a line
# "[KEY] NAME=VALUE", a value written over several lines joined), for the
# comparison after the uninstall.
snapshot() {
  stop
  (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) > "$work/files-$1"
  awk '/^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); print key; next }
    /^(#|;;|WINE REGISTRY|$)/ { next }
    { line = $0
      while (line ~ /\\$/ && (getline more) > 0) { sub(/\\$/, "", line); sub(/^ +/, "", more); line = line more }
      print key " " line }' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | LC_ALL=C sort > "$work/keys-$1"
}

phase "a fresh Wine prefix"
"$wine" --start
# A first program lets Wine find its devices before the snapshot; no entry is there yet.
if "$wine" "$driver" uninstall-entry "$key" > /dev/null 2>&1; then fail "the fresh prefix has an entry $key"; fi
snapshot before

phase "silent install"
"$wine" "$installer" /S || { echo "FAIL: the installer ends with exit status $?" >&2; exit 1; }
# The Windows build makes the window: the installer must hold it.
for file in sostav.exe sostav-cli.exe Word.txt Word-all.txt Word-forms.txt LICENSE.txt copyright.txt uninstall.exe; do
  [[ -s $install_dir/$file ]] || fail "$file is not installed"
done
[[ -s $install_dir/sostav-erudit.exe ]] || fail "sostav-erudit.exe is not installed"

phase "the entry in Programs and Features"
"$wine" "$driver" uninstall-entry "$key" | tr -d '\r' > "$work/entry" || fail "no uninstall entry $key"
cat "$work/entry"
for expected in "DisplayName=$name" "DisplayVersion=$version" "Publisher=The sostav developers" \
  "UninstallString=\"$windows_dir\\uninstall.exe\"" "QuietUninstallString=\"$windows_dir\\uninstall.exe\" /S" \
  "DisplayIcon=$windows_dir\\sostav.exe,0" "InstallLocation=$windows_dir"; do
  grep -qxF "$expected" "$work/entry" || fail "the uninstall entry lacks $expected"
done

phase "sostav-cli.exe in the installation folder"
linux_words=$work/linux-words
"$linux_cli" ПЕРПЕНДИКУЛЯРНОСТЬ "$install_dir/Word.txt" > "$linux_words"
(cd "$install_dir" && "$wine" "$windows_dir\\sostav-cli.exe" ПЕРПЕНДИКУЛЯРНОСТЬ) | tr -d '\r' > "$work/cli-words" ||
  fail "sostav-cli.exe ПЕРПЕНДИКУЛЯРНОСТЬ: exit status $?"
if cmp -s "$linux_words" "$work/cli-words"; then
  echo "$(wc -l < "$work/cli-words") words, as the Linux sostav-cli lists them"
else
  fail "sostav-cli.exe lists $(wc -l < "$work/cli-words") words, the Linux sostav-cli $(wc -l < "$linux_words")"
fi

phase "sostav-guess.exe in the installation folder"
[[ -s $install_dir/sostav-guess.exe ]] || fail "sostav-guess.exe is not installed"
# The Linux sostav-guess is built beside the Linux sostav-cli; both read the installed Word.txt.
clue='КАТЕР:-*--+'
(cd "$install_dir" && "$(dirname "$linux_cli")/sostav-guess" "$clue") > "$work/linux-advice"
(cd "$install_dir" && "$wine" "$windows_dir\\sostav-guess.exe" "$clue") | tr -d '\r' > "$work/advice" ||
  fail "sostav-guess.exe $clue: exit status $?"
if [[ ! -s $work/advice ]] || ! cmp -s "$work/linux-advice" "$work/advice"; then
  fail "sostav-guess.exe $clue advises otherwise than the Linux sostav-guess"
fi

# The shortcut, and the window started through it.
check_the_window() {
  phase "the Start-menu shortcut"
  [[ -f $shortcut ]] || fail "no shortcut \"$name\" in the Start menu"
  "$wine" "$driver" shortcut "$shortcut_dir\\$name.lnk" | tr -d '\r' > "$work/shortcut"
  cat "$work/shortcut"
  grep -qxF "target=$windows_dir\\sostav.exe" "$work/shortcut" || fail "the shortcut does not start sostav.exe"
  grep -qxF "workdir=$windows_dir" "$work/shortcut" || fail "the shortcut's working folder is not $windows_dir"

  phase "the game «Слова из слова» and its shortcut"
  [[ -s $install_dir/sostav-slova.exe ]] || fail "sostav-slova.exe is not installed"
  "$wine" "$driver" shortcut "$shortcut_dir\\Слова из слова.lnk" | tr -d '\r' > "$work/slova-shortcut" ||
    fail "no shortcut \"Слова из слова\" in the Start menu"
  cat "$work/slova-shortcut"
  grep -qxF "target=$windows_dir\\sostav-slova.exe" "$work/slova-shortcut" ||
    fail "the shortcut «Слова из слова» does not start sostav-slova.exe"
  grep -qxF "workdir=$windows_dir" "$work/slova-shortcut" || fail "the shortcut «Слова из слова» works not in $windows_dir"

  [[ -n ${DISPLAY:-} ]] || { echo "FAIL: the window needs an X display (run under xvfb-run)" >&2; exit 1; }
  # A window manager of our own, unless the display has one: the windows get
  # their title bars, for the pictures.
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; then
    openbox --sm-disable > "$work/openbox.log" 2>&1 &
    openbox=$!
    trap 'stop; kill "$openbox" 2> /dev/null || true' EXIT
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  # A picture of the window titled $1 with its frame, to $2 in SCREENSHOTS,
  # checked for being drawn (window_picture.sh; --own as $3 for the window's
  # own X window in place of the screen's pixels).
  picture() {
    [[ -n $shots ]] || return 0
    sleep 1  # drawn
    "$root/tests/windows/window_picture.sh" ${3:+"$3"} "$1" "$shots/$2" || fail "the picture of $1"
  }

  phase "the window, started as its shortcut starts it"
  step() { "$wine" "$driver" "$@" || fail "window: $*"; }
  step start "$shortcut_dir\\$name.lnk"
  # What the list paints: no text before the search, its words after it.
  step painted -
  step search перпендикулярность
  step painted "$linux_words"
  picture MainForm windows-main-window.png
  step list "$work/window-words"
  if cmp -s "$linux_words" "$work/window-words"; then
    echo "the window lists $(wc -l < "$work/window-words") words, as the Linux sostav-cli does"
  else
    fail "the window lists $(wc -l < "$work/window-words") words, the Linux sostav-cli $(wc -l < "$linux_words")"
  fi

  phase "the settings window and the exit question"
  step settings-open 300
  # From its own X window: on the screen Wine leaves it black (window_picture.sh says why).
  picture SetUpWindow windows-settings-window.png --own
  step settings-ok 500
  step settings-open 500
  step settings-cancel
  step exit no
  step exit yes
}
check_the_window

phase "silent uninstall"
"$wine" "$install_dir/uninstall.exe" /S
# The uninstaller runs a copy of itself and returns at once: its end is the folder's.
for _ in $(seq 600); do
  [[ -e $install_dir ]] || break
  sleep 0.1
done
# NSIS's uninstaller leaves its copy in the temporary folder to Windows'
# next start, which deletes it: a restart as Wine does one.
"$wine" wineboot --restart
snapshot after
left=$(comm -13 "$work/files-before" "$work/files-after")
# What NSIS itself leaves: the emptied folder its uninstaller ran from (it asks
# Windows to delete the folder before the file in it, at the next start).
nsis_folder=$(grep -E '^\./users/[^/]+/Temp/~nsu[0-9A-Za-z]*\.tmp$' <<< "$left" || true)
[[ -z $nsis_folder ]] || echo "NOTE: NSIS's empty working folder is left: $nsis_folder"
left=$(grep -vxF "$nsis_folder" <<< "$left" || true)
# Wine finds its input devices on its own time, some while the test runs: the
# files and keys of its hardware lists are its own, never the installer's.
left=$(grep -vE '^\./windows/inf/[^/]+\.pnf$' <<< "$left" || true)
[[ -z $left ]] || fail "files left behind: $left"
# shellcheck disable=SC1003  # the .reg file's doubled backslashes
left=$(comm -13 "$work/keys-before" "$work/keys-after" |
  grep -vE '^\[System\\\\CurrentControlSet\\\\(Control\\\\Class|Control\\\\DeviceClasses|Enum)\\\\' || true)
[[ -z $left ]] || fail "registry keys or values left behind: $left"
echo "$(wc -l < "$work/files-after") paths and $(wc -l < "$work/keys-after") registry keys and values as before the install"

[[ $failed -eq 0 ]] && phase "the installer installs, the program works, and the uninstaller leaves nothing behind"
exit $failed
