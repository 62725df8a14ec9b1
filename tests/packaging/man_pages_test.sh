#!/usr/bin/env bash
# The manual pages as man shows them in a UTF-8 locale: each Russian word of
# sostav-cli --help is there in its letters (help2man run in the C locale puts
# "?" for each), and no section or example comes twice.
# Usage: man_pages_test.sh SOSTAV_CLI SOSTAV_CLI_PAGE [SOSTAV_PAGE]
set -uo pipefail
cli=$1 cli_page=$2 window_page=${3:-}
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
page=$(show "$cli_page")
[[ -n $page ]] || fail "man shows nothing of $cli_page"
missing=$(LANG=C.UTF-8 "$cli" --help | LC_ALL=C.UTF-8 grep -o "[$letters]\+" | sort -u |
  while IFS= read -r word; do grep -qF -- "$word" <<< "$page" || echo "$word"; done)
[[ -z $missing ]] || fail "sostav-cli(1) lacks these words of --help: $(echo $missing)"
[[ $page != *'??'* ]] || fail "sostav-cli(1) has '??' where letters belong: $(grep -m 3 -F '??' <<< "$page")"
check_sections "$cli_page"
twice=$(grep -E '^ *sostav-cli ' <<< "$page" | sed 's/^ *//' | sort | uniq -d)
[[ -z $twice ]] || fail "sostav-cli(1) gives an example twice: $twice"

if [[ -n $window_page ]]; then
  page=$(show "$window_page")
  [[ $page == *"Программа составления слов"* ]] || fail "sostav(1) does not name the window in Russian letters"
  check_sections "$window_page"
fi

[[ $failures -eq 0 ]] && echo "the manual pages show their Russian letters, each section once"
exit $((failures > 0))
