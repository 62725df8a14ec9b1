#!/usr/bin/env bash
# The manual pages as man shows them in a UTF-8 locale, in English and in
# Russian: each Russian word of sostav-cli --help in that language is there in
# its letters (help2man run in the C locale puts "?" for each), and no section
# or example comes twice.
# Usage: man_pages_test.sh SOSTAV_CLI LOCPATH TEXTDOMAINDIR PAGES_DIR [WINDOW]
#   PAGES_DIR: the packaging build's folder, with en/ and ru/; WINDOW: "window" when sostav.1 is built
set -uo pipefail
cli=$1 pages=$4 window=${5:-}
export LOCPATH=$2 TEXTDOMAINDIR=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The page as the user reads it, each paragraph on one line.
show() { LANG=C.UTF-8 LC_ALL=C.UTF-8 MANWIDTH=1000 man --nh --nj -l "$1" 2> /dev/null; }

check_sections() {
  local twice
  twice=$(zcat "$1" | sed -n 's/^\.SH *//p' | sort | uniq -d)
  [[ -z $twice ]] || fail "$(basename "$1"): sections more than once: $twice"
}

letters=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя
for language in en:C.UTF-8 ru:ru_RU.UTF-8; do
  locale=${language#*:} language=${language%:*}
  cli_page=$pages/$language/sostav-cli.1.gz
  page=$(show "$cli_page")
  [[ -n $page ]] || fail "man shows nothing of $cli_page"
  # help2man makes "Использование:" the synopsis and "Примеры:" a section of its own name.
  missing=$(env -u LANGUAGE LC_ALL="$locale" "$cli" --help | sed -e 's/^Использование: //' -e '/^Примеры:$/d' |
    LC_ALL=C.UTF-8 grep -o "[$letters]\+" | sort -u |
    while IFS= read -r word; do grep -qF -- "$word" <<< "$page" || echo "$word"; done)
  [[ -z $missing ]] || fail "$language/sostav-cli(1) lacks these words of --help: $(echo $missing)"
  [[ $page != *'??'* ]] || fail "$language/sostav-cli(1) has '??' where letters belong: $(grep -m 3 -F '??' <<< "$page")"
  check_sections "$cli_page"
  twice=$(grep -E '^ *sostav-cli ' <<< "$page" | sed 's/^ *//' | sort | uniq -d)
  [[ -z $twice ]] || fail "$language/sostav-cli(1) gives an example twice: $twice"

  if [[ -n $window ]]; then
    page=$(show "$pages/$language/sostav.1.gz")
    [[ $page == *"Программа составления слов"* ]] || fail "$language/sostav(1) does not name the window in Russian letters"
    check_sections "$pages/$language/sostav.1.gz"
  fi
done
# The Russian page is Russian: its description is --help's in Russian.
[[ $(show "$pages/ru/sostav-cli.1.gz") == *"Выводит все слова СЛОВАРЯ"* ]] || fail "ru/sostav-cli(1) is not in Russian"
erudit_page=$(show "$pages/ru/sostav-erudit.1.gz")
[[ $erudit_page == *"Выводит все допустимые ходы позиции Эрудита"* ]] || fail "ru/sostav-erudit(1) is not in Russian"
[[ $erudit_page != *'??'* ]] || fail "ru/sostav-erudit(1) has '??' where letters belong"

[[ $failures -eq 0 ]] && echo "the manual pages show their Russian letters, each section once"
exit $((failures > 0))
