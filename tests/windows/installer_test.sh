#!/usr/bin/env bash
# The Windows installer as a user meets it, in a fresh Wine prefix: a silent
# install (/S) puts the programs, the dictionaries and the licences into
# Program Files, a Start-menu shortcut that starts the window in that folder,
# and an entry in "Programs and Features"; sostav-cli.exe finds the words of
# the installed Word.txt; the window, started as its shortcut starts it, lists
# for ПЕРПЕНДИКУЛЯРНОСТЬ typed and Enter what the Linux sostav-cli lists for
# the same dictionary, and paints those lines (and no text before); the
# settings window and the exit question work; the silent uninstall leaves no
# file, registry key or value behind. Then what a user meets beyond the first
# install: the folder is one whose name the ANSI code page cannot spell
# (sostav-cli.exe finds the Word.txt beside it from anywhere); the time taken
# is written with the decimal separator of a Russian and of an English user;
# the console shortcut; an uninstall or an update while the window is open
# stops, fails and leaves the program whole; a second install updates the
# first in its folder; an install for the current user alone; and the
# installer's pages as a user goes through them.
# The window's part needs an X display (xvfb-run); with SCREENSHOTS it saves
# pictures of the main and settings windows and of the installer's pages
# there, each checked for being drawn.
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
# A Russian user's Windows, where the installer's and the program's users
# are; the time taken is also shown to an English one.
export SOSTAV_WINE_LOCALE=${SOSTAV_WINE_LOCALE:-ru_RU.UTF-8}
server=/usr/lib/wine/wineserver
# Wine would mirror the Start menu's shortcuts into the user's Linux menus.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
started=$SECONDS
phase() { echo "== $* ($((SECONDS - started)) s)"; }
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# The Windows name of a Unix path, on Wine's drive Z:.
winepath_of() { local path; path=$(realpath -m "$1"); echo "Z:${path//\//\\}"; }

key=io.github.sostav.Sostav
name="Программа составления слов"
version=$(sed -n 's/^project(sostav VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
# Not the default folder: a second install must find it on its own. (No
# blank in it: Wine would quote the argument /D=, which NSIS takes unquoted.)
install_dir="$WINEPREFIX/drive_c/Программы/Составление-слов"
windows_dir='C:\Программы\Составление-слов'
default_dir="$WINEPREFIX/drive_c/Program Files/sostav"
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
# The installation folder's parent is the user's, there before.
mkdir -p "$(dirname "$install_dir")"
# A first program lets Wine find its devices before the snapshot; no entry is there yet.
if "$wine" "$driver" uninstall-entry "$key" > /dev/null 2>&1; then fail "the fresh prefix has an entry $key"; fi
snapshot before

phase "silent install"
"$wine" "$installer" /S "/D=$windows_dir" || { echo "FAIL: the installer ends with exit status $?" >&2; exit 1; }
# The Windows build makes the windows: the installer must hold them.
for file in sostav.exe sostav-balda-window.exe sostav-erudit-window.exe sostav-guess-window.exe sostav-cli.exe \
  sostav-balda.exe Word.txt Word-all.txt Word-forms.txt LICENSE.txt copyright.txt uninstall.exe locale/ru/LC_MESSAGES/sostav.mo; do
  [[ -s $install_dir/$file ]] || fail "$file is not installed"
done
[[ -s $install_dir/sostav-erudit.exe ]] || fail "sostav-erudit.exe is not installed"

phase "the entry in Programs and Features"
"$wine" "$driver" uninstall-entry "$key" | tr -d '\r' > "$work/entry" || fail "no uninstall entry $key"
cat "$work/entry"
for expected in "hive=HKLM" "DisplayName=$name" "DisplayVersion=$version" "Publisher=The sostav developers" \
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

mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && "$wine" "$windows_dir\\sostav-cli.exe" ПЕРПЕНДИКУЛЯРНОСТЬ) | tr -d '\r' > "$work/cli-words" ||
  fail "sostav-cli.exe ПЕРПЕНДИКУЛЯРНОСТЬ from another folder: exit status $?"
cmp -s "$linux_words" "$work/cli-words" || fail "sostav-cli.exe from another folder does not read the Word.txt beside it"

phase "the console shortcut"
"$wine" "$driver" shortcut "$shortcut_dir\\sostav-cli (командная строка).lnk" | tr -d '\r' > "$work/console" ||
  fail "no console shortcut"
cat "$work/console"
for expected in 'target=C:\windows\system32\cmd.exe' "workdir=$windows_dir" \
  "arguments=/k set \"PATH=$windows_dir;%PATH%\" && sostav-cli --version"; do
  grep -qixF "$expected" "$work/console" || fail "the console shortcut lacks $expected"
done
# From another folder, sostav-cli is found on the PATH and finds the Word.txt beside it.
"$wine" "$driver" console "$shortcut_dir\\sostav-cli (командная строка).lnk" "sostav-cli -c ПЕРПЕНДИКУЛЯРНОСТЬ" \
  "$(winepath_of "$work/console-out")" || fail "the console's sostav-cli: exit status $?"
tr -d '\r' < "$work/console-out" > "$work/console-out.n"
[[ $(cat "$work/console-out.n") == "sostav-cli $version"$'\n'"$(wc -l < "$linux_words")" ]] ||
  fail "the console shows: $(cat "$work/console-out.n")"

phase "sostav-cli.exe and sostav-erudit.exe in Russian for a Russian interface language, in English else"
# Wine takes the user's interface language from the Unix locale: a Russian one, made here.
mkdir -p "$work/locales"
localedef --inputfile=ru_RU --charmap=UTF-8 "$work/locales/ru_RU.UTF-8" || fail "cannot make the Russian locale"
in_russian() { LOCPATH=$work/locales LC_ALL=ru_RU.UTF-8 WINEDEBUG=-all /usr/lib/wine/wine64 "$@"; }
in_russian "$windows_dir\\sostav-cli.exe" --help > "$work/help" || fail "sostav-cli.exe --help in Russian: exit status $?"
usage=$(tr -d '\r' < "$work/help" | sed -n 1p)
[[ $usage == "Использование: sostav-cli [ПАРАМЕТРЫ] СЛОВО [СЛОВАРЬ]" ]] || fail "sostav-cli.exe --help in Russian: $usage"
in_russian "$windows_dir\\sostav-erudit.exe" --help > "$work/erudit-help" ||
  fail "sostav-erudit.exe --help in Russian: exit status $?"
usage=$(tr -d '\r' < "$work/erudit-help" | sed -n 1p)
[[ $usage == "Использование: sostav-erudit [ПАРАМЕТРЫ] ДОСКА СТОЙКА [СЛОВАРЬ]" ]] ||
  fail "sostav-erudit.exe --help in Russian: $usage"
for language in russian english; do
  status=0
  if [[ $language == russian ]]; then
    in_russian "$windows_dir\\sostav-cli.exe" -n 0 кот 2> "$work/mistake" || status=$?
    expected="sostav-cli: неверное значение --limit '0': ожидается число слов, не меньше 1"
  else
    # An English user's: the other phases run as a Russian one.
    SOSTAV_WINE_LOCALE=C.UTF-8 "$wine" "$windows_dir\\sostav-cli.exe" -n 0 кот 2> "$work/mistake" || status=$?
    expected="sostav-cli: invalid --limit '0': expected a number of words, at least 1"
  fi
  said=$(tr -d '\r' < "$work/mistake" | sed -n 1p)
  [[ $status -eq 2 && $said == "$expected" ]] || fail "sostav-cli.exe -n 0 in $language: exit status $status, '$said'"
done

# The Start-menu shortcut NAME of a game's window: it starts PROGRAM in the
# installation folder (what it says goes to $work/KEY-shortcut).
check_game_shortcut() {
  local name=$1 program=$2 out=$work/$3-shortcut
  "$wine" "$driver" shortcut "$shortcut_dir\\$name.lnk" | tr -d '\r' > "$out" || fail "no shortcut \"$name\" in the Start menu"
  cat "$out"
  grep -qxF "target=$windows_dir\\$program" "$out" || fail "the shortcut \"$name\" does not start $program"
  grep -qxF "workdir=$windows_dir" "$out" || fail "the shortcut \"$name\" works not in $windows_dir"
}

# The shortcut, and the window started through it.
check_the_window() {
  phase "the Start-menu shortcut"
  [[ -f $shortcut ]] || fail "no shortcut \"$name\" in the Start menu"
  "$wine" "$driver" shortcut "$shortcut_dir\\$name.lnk" | tr -d '\r' > "$work/shortcut"
  cat "$work/shortcut"
  grep -qxF "target=$windows_dir\\sostav.exe" "$work/shortcut" || fail "the shortcut does not start sostav.exe"
  grep -qxF "workdir=$windows_dir" "$work/shortcut" || fail "the shortcut's working folder is not $windows_dir"
  balda="Балда — ходы"
  [[ -f $(dirname "$shortcut")/$balda.lnk ]] || fail "no shortcut \"$balda\" in the Start menu"
  "$wine" "$driver" shortcut "$shortcut_dir\\$balda.lnk" | tr -d '\r' > "$work/balda-shortcut"
  cat "$work/balda-shortcut"
  grep -qxF "target=$windows_dir\\sostav-balda-window.exe" "$work/balda-shortcut" ||
    fail "the shortcut \"$balda\" does not start sostav-balda-window.exe"
  grep -qxF "workdir=$windows_dir" "$work/balda-shortcut" || fail "the Балда shortcut's working folder is not $windows_dir"
  erudit="Эрудит — ходы"
  check_game_shortcut "$erudit" sostav-erudit-window.exe erudit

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

  phase "the Эрудит window, started as its shortcut starts it"
  step open "$shortcut_dir\\$erudit.lnk" "$erudit"
  "$wine" "$driver" texts "$erudit" | tr -d '\r' > "$work/erudit-texts"
  grep -qxF "Найти ходы" "$work/erudit-texts" || fail "the Эрудит window shows no \"Найти ходы\": $(cat "$work/erudit-texts")"
  picture "$erudit" windows-erudit-window.png
  step close "$erudit"

  phase "the settings window and the exit question"
  step settings-open 300
  # From its own X window: on the screen Wine leaves it black (window_picture.sh says why).
  picture SetUpWindow windows-settings-window.png --own
  step settings-ok 500
  step settings-open 500
  step settings-cancel
  step exit no
  step exit yes

  # A dictionary that takes some milliseconds: a whole number of seconds shows no separator.
  phase "the time taken, with the decimal separator of the user"
  mkdir -p "$work/forms"
  cp "$install_dir/Word-forms.txt" "$work/forms/Word.txt"
  for user in "ru_RU.UTF-8 ," "en_US.UTF-8 ."; do
    read -r locale separator <<< "$user"
    (cd "$work/forms" && SOSTAV_WINE_LOCALE=$locale "$wine" "$driver" start "$windows_dir\\sostav.exe") ||
      fail "window: start as a user of $locale"
    for _ in 1 2 3; do
      step search перпендикулярность
      taken=$("$wine" "$driver" time-taken | tr -d '\r')
      [[ $taken =~ ^Обработка\ заняла\ [0-9]+\ сек\.$ ]] || break
    done
    echo "$locale: $taken"
    [[ $taken =~ ^Обработка\ заняла\ [0-9]+"$separator"[0-9]+\ сек\.$ ]] ||
      fail "a user of $locale is shown \"$taken\", not a time with \"$separator\""
    step exit yes
  done

  phase "the window «5 букв — подсказки», started as its shortcut starts it"
  guess="5 букв — подсказки"
  check_game_shortcut "$guess" sostav-guess-window.exe guess
  # At the start it shows what the Linux sostav-guess says of the installed Word.txt.
  advice=$(cd "$install_dir" && "$(dirname "$linux_cli")/sostav-guess" --json)
  count=$(sed -n 's/^{"candidates":\([0-9]*\),.*/\1/p' <<< "$advice")
  first=$(sed -n 's/.*"guess":"\([^"]*\)".*/\1/p' <<< "$advice")
  step open "$shortcut_dir\\$guess.lnk" "$guess"
  "$wine" "$driver" texts "$guess" | tr -d '\r' > "$work/guess-texts"
  cat "$work/guess-texts"
  grep -qxF "Осталось слов: $count" "$work/guess-texts" || fail "the window «$guess» does not leave $count words"
  # What it leaves on average, with a Russian user's decimal comma.
  grep -qE "^Следующий ход: $first \(останется в среднем [0-9]+,[0-9]{2} слова\)$" "$work/guess-texts" ||
    fail "the window «$guess» does not suggest $first with what it leaves on average"
  step close "$guess"

  phase "uninstalling and updating while the window is open"
  step start "$shortcut_dir\\$name.lnk"
  # In place (_?=), so that its exit status is the uninstall's.
  if "$wine" "$install_dir/uninstall.exe" /S "_?=$windows_dir"; then
    fail "the uninstall reports success while the window is open"
  fi
  for file in sostav.exe sostav-cli.exe Word.txt uninstall.exe; do
    [[ -f $install_dir/$file ]] || fail "the stopped uninstall took $file away"
  done
  [[ -f $shortcut ]] || fail "the stopped uninstall took the shortcut away"
  "$wine" "$driver" uninstall-entry "$key" > /dev/null || fail "the stopped uninstall took the entry away"
  # An update stops too, before it replaces anything.
  if "$wine" "$installer" /S; then fail "the update reports success while the window is open"; fi
  [[ -s $install_dir/sostav-cli.exe ]] || fail "the stopped update took sostav-cli.exe away"
  step exit yes
}
check_the_window

phase "a second install, over the first"
"$wine" "$installer" /S || fail "the second install ends with exit status $?"
[[ -e $default_dir ]] && fail "the second install made a second copy in $default_dir"
"$wine" "$driver" uninstall-entry "$key" | tr -d '\r' > "$work/entry" || fail "no uninstall entry after the second install"
grep -qxF "InstallLocation=$windows_dir" "$work/entry" || fail "the second install's entry: $(grep Location "$work/entry")"
[[ -s $install_dir/sostav-cli.exe ]] || fail "the second install left no sostav-cli.exe"

phase "silent uninstall"
# The uninstaller runs a copy of itself and returns at once: its end is the folder's.
uninstall() {
  "$wine" "$1/uninstall.exe" /S
  for _ in $(seq 600); do
    [[ -e $1 ]] || break
    sleep 0.1
  done
}
uninstall "$install_dir"
[[ -e $install_dir ]] && fail "the uninstall leaves $install_dir"

phase "an install for the current user alone (no administrator rights asked)"
user_dir=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/sostav
"$wine" "$installer" /S /CurrentUser || fail "the install for the current user ends with exit status $?"
[[ -s $user_dir/sostav-cli.exe && -s $user_dir/Word.txt ]] || fail "nothing installed in $user_dir"
"$wine" "$driver" uninstall-entry "$key" | tr -d '\r' > "$work/entry" || fail "no entry for the current user"
grep -qxF "hive=HKCU" "$work/entry" || fail "the entry for the current user is not the user's: $(head -1 "$work/entry")"
uninstall "$user_dir"
[[ -e $user_dir ]] && fail "the uninstall leaves $user_dir"

go_through_the_pages() {
  # Every page pictured (installer-*.png), its texts kept: the name reads in
  # quotes, after a noun.
  phase "the installer's pages, as a user goes through them"
  title="Установка «$name»"
  "$wine" "$installer" &
  installer_pid=$!
  page() {
    "$wine" "$driver" texts "$title" | tr -d '\r' >> "$work/pages" || fail "no installer window for $1"
    picture "$title.*" "installer-$1.png"
  }
  page welcome
  step click "$title" "&Далее >"
  page licence
  grep -q "hunspell-ru" <("$wine" "$driver" texts "$title") || fail "the licence page lacks the dictionaries' licences"
  step click "$title" "Принима&ю"
  page users
  step click "$title" "&Далее >"
  page folder
  step click "$title" "&Установить"
  # The finish page is there once its check box is.
  step uncheck "$title" "&Открыть программу"
  page finish
  step click "$title" "&Готово"
  wait "$installer_pid" || fail "the installer ends with exit status $?"
  [[ -s $default_dir/sostav.exe ]] || fail "the installer's pages installed nothing in $default_dir"

  # Again: the first page says where it is installed, and the licence leads
  # to the end, asking neither for whom nor where.
  "$wine" "$installer" &
  installer_pid=$!
  grep -qF "Она уже установлена в папке C:\Program Files\sostav" <("$wine" "$driver" texts "$title") ||
    fail "the first page of a second install does not say where the program is"
  step click "$title" "&Далее >"
  step click "$title" "Принима&ю"
  step uncheck "$title" "&Открыть программу"
  step click "$title" "&Готово"
  wait "$installer_pid" || fail "the second installer ends with exit status $?"

  # The uninstaller runs a copy of itself and returns at once.
  "$wine" "$default_dir/uninstall.exe"
  title="Удаление «$name»"
  page uninstall
  step click "$title" "Уд&алить"
  step click "$title" "&Закрыть"
  for _ in $(seq 100); do
    [[ -e $default_dir ]] || break
    sleep 0.1
  done
  [[ -e $default_dir ]] && fail "the uninstaller's pages leave $default_dir"
  # The name in quotes, or as the subject of its sentence.
  unquoted=$(grep -F "$name" "$work/pages" | grep -vF "«$name»" | grep -v "^$name будет удалена" || true)
  [[ -z $unquoted ]] || fail "the name without its quotes on the installer's pages: $unquoted"
}
go_through_the_pages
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
