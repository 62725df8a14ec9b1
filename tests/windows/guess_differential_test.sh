#!/usr/bin/env bash
# sostav-guess.exe under Wine prints what the Linux sostav-guess prints, with
# the same exit status, for a table of clues and options: the advice, the
# list, JSON, hard mode, a game played, the games of a small list, other
# lists (UTF-8, a Cyrillic name, Ё kept) and the errors; byte for byte on
# both streams, each LF of the Linux program a CR LF of the Windows one.
# Usage: guess_differential_test.sh LINUX_GUESS WINDOWS_GUESS WORK_DIR
set -euo pipefail
set -f  # the marks hold * and +: no file names
# shellcheck source=tests/windows/differential_prologue.sh
. "$(dirname "$0")/differential_prologue.sh" "$1" "$2" "$3" Word.txt
iconv -f WINDOWS-1251 -t UTF-8 Word.txt > Word-utf8.txt
printf 'ЁЖИКИ\nЕЖИКИ\nКАТЕР\nКРОНА\nНОРКА\n' > "пять-букв.txt"
printf 'КАТЕР\nКРОНА\nНОРКА\nТЕРКА\nПАРОК\nЛАРЕК\n' > small.txt

# One case a line: the arguments as the shell reads them.
cases=$(cat <<'CASES'

КАТЕР:-*--+
--list КАТЕР:-*--+ БОДУН:0-0-0
--json КАТЕР:-*--+
--hard КАТЕР:01002
--solve=АВГУР
--stats --json --words=small.txt
--words=Word-utf8.txt -l КАТЕР:-*--+
--yo -l --words=пять-букв.txt ЕЖИКИ:-++++
-l --words=пять-букв.txt ЕЖИКИ:-++++
КАТЕР:+++++ КРОНА:-----
КАТЕР:----- КАТЕР:+++++
КОТ:-*--+
КАТЕР:-*-
--words=missing.txt
--bogus
CASES
)

# shellcheck source=tests/windows/differential_cases.sh
source "$root/tests/windows/differential_cases.sh"
compare_cases sostav-guess "$cases" cat
echo "$((cases_run - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
