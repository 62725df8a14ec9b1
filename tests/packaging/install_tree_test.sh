#!/usr/bin/env bash
# cmake --install puts every file where the desktop, man and bash-completion
# look for it: installs the build into a staging root and checks the tree.
# Usage: install_tree_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
DESTDIR=$work/root cmake --install "$build" > /dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
p=$work/root$prefix
id=io.github.sostav.Sostav
failed=0
fail() { echo "$*" >&2; failed=1; }

for program in sostav sostav-cli; do
  [[ -x $p/bin/$program ]] || fail "bin/$program missing"
done

# The dictionaries are readable by every user, Word.txt among them.
[[ -f $p/share/sostav/Word.txt ]] || fail "share/sostav/Word.txt missing"
for dictionary in "$p"/share/sostav/*; do
  mode=$(stat -c %a "$dictionary")
  [[ $mode == 644 ]] || fail "$dictionary has mode $mode"
done

# The manual pages render without a warning; the one of sostav-cli holds every
# option of its --help.
for page in {,ru/}man1/{sostav,sostav-cli,sostav-balda,sostav-balda-window,sostav-guess,sostav-guess-window,sostav-erudit-window}; do
  file=$p/share/man/$page.1.gz
  [[ -f $file ]] || { fail "$page.1.gz missing"; continue; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 > /dev/null)
  [[ -z $warnings ]] || fail "man $page: $warnings"
done
# The Russian messages, where gettext looks for them.
[[ -s $p/share/locale/ru/LC_MESSAGES/sostav.mo ]] || fail "share/locale/ru/LC_MESSAGES/sostav.mo missing"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$p/share/man/man1/sostav-cli.1.gz" 2> /dev/null)
for option in $("$p/bin/sostav-cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<< "$page" || fail "sostav-cli.1 lacks $option"
done
grep -q "$prefix/share/sostav/Word.txt" <<< "$page" || fail "sostav-cli.1 does not name the installed dictionary"

# The desktop entry starts the window next to the installed Word.txt.
entry=$p/share/applications/$id.desktop
grep -qx "Exec=sostav" "$entry" || fail "$entry: Exec is not sostav"
grep -qx "Path=$prefix/share/sostav" "$entry" || fail "$entry: Path is not the dictionaries' folder"
grep -qx "Icon=$id" "$entry" || fail "$entry: Icon is not $id"
[[ -f $p/share/metainfo/$id.metainfo.xml ]] || fail "metainfo missing"
[[ -f $p/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "scalable icon missing"
for size in 16 22 24 32 48 64 128 256; do
  png=$p/share/icons/hicolor/${size}x$size/apps/$id.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dimensions=$(od -An -tu1 -j16 -N8 "$png" 2> /dev/null | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [[ $dimensions == "${size}x$size" ]] || fail "$png: '$dimensions', not ${size}x$size"
done

completions=$(pkg-config --define-variable=prefix="$prefix" --variable=completionsdir bash-completion)
[[ -f $work/root$completions/sostav-cli ]] || fail "no bash completion in $completions"
for program in sostav sostav-slova; do
  [[ -f $work/root$completions/$program ]] || fail "no bash completion of $program"
done
for doc in copyright changelog.gz; do
  [[ -f $p/share/doc/sostav/$doc ]] || fail "share/doc/sostav/$doc missing"
done

# A game's window PROGRAM: installed, with its desktop entry ID named NAME in
# Russian, started in the dictionaries' folder, its manual pages naming every
# option of its --help, and its bash completion.
check_window() {
  local program=$1 entry=$p/share/applications/$2.desktop name=$3 section page option
  [[ -x $p/bin/$program ]] || fail "bin/$program missing"
  for section in man1 ru/man1; do
    page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$p/share/man/$section/$program.1.gz" 2>&1)
    for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$p/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
      grep -q -- "$option" <<< "$page" || fail "$section/$program.1 lacks $option"
    done
  done
  [[ -f $work/root$completions/$program ]] || fail "no bash completion of $program"
  grep -qx "Exec=$program" "$entry" || fail "$entry: Exec is not $program"
  grep -qx "Name[[]ru[]]=$name" "$entry" || fail "$entry: its Russian name is not $name"
  grep -qx "Path=$prefix/share/sostav" "$entry" || fail "$entry: Path is not the dictionaries' folder"
  grep -qx "StartupWMClass=$program" "$entry" || fail "$entry: StartupWMClass is not the window's class"
}

# Балда: the program, its manual page with every option, its completion,
# and the window's desktop entry.
[[ -x $p/bin/sostav-balda ]] || fail "bin/sostav-balda missing"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$p/share/man/man1/sostav-balda.1.gz" 2>&1)
for option in $("$p/bin/sostav-balda" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<< "$page" || fail "sostav-balda.1 lacks $option"
done
[[ -f $work/root$completions/sostav-balda ]] || fail "no bash completion of sostav-balda"
# «5 букв»: the program, its manual page with every option, its completion.
[[ -x $p/bin/sostav-guess ]] || fail "bin/sostav-guess missing"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$p/share/man/man1/sostav-guess.1.gz" 2>&1)
for option in $("$p/bin/sostav-guess" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<< "$page" || fail "sostav-guess.1 lacks $option"
done
[[ -f $work/root$completions/sostav-guess ]] || fail "no bash completion of sostav-guess"
# Its window, with a desktop entry of its own.
check_window sostav-guess-window io.github.sostav.Guess "5 букв — подсказки"
check_window sostav-balda-window io.github.sostav.Balda "Балда — ходы"

# «Слова из слова»: the window, its manual page and its desktop entry.
[[ -x $p/bin/sostav-slova ]] || fail "bin/sostav-slova missing"
file=$p/share/man/man1/sostav-slova.1.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 > /dev/null) || fail "no manual page of sostav-slova"
[[ -z $warnings ]] || fail "man sostav-slova: $warnings"
entry=$p/share/applications/io.github.sostav.Slova.desktop
grep -qx "Exec=sostav-slova" "$entry" || fail "$entry: Exec is not sostav-slova"
grep -qx "Name[[]ru[]]=Слова из слова" "$entry" || fail "$entry: its Russian name is not Слова из слова"
grep -qx "Path=$prefix/share/sostav" "$entry" || fail "$entry: Path is not the dictionaries' folder"
grep -qx "StartupWMClass=sostav-slova" "$entry" || fail "$entry: StartupWMClass is not the window's class"

# Эрудит: the program, its manual page with every option, its completion.
[[ -x $p/bin/sostav-erudit ]] || fail "bin/sostav-erudit missing"
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$p/share/man/man1/sostav-erudit.1.gz" 2>&1)
for option in $("$p/bin/sostav-erudit" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<< "$page" || fail "sostav-erudit.1 lacks $option"
done
[[ $page == *"W3 . . L2"* ]] || fail "sostav-erudit.1 lacks the premium squares"
[[ -f $work/root$completions/sostav-erudit ]] || fail "no bash completion of sostav-erudit"
# And its window, with a desktop entry of its own.
check_window sostav-erudit-window io.github.sostav.Erudit "Эрудит — ходы"

[[ $failed -eq 0 ]] && echo "installed tree under $prefix is complete"
exit $failed
