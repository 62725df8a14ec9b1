#!/usr/bin/env bash
# sostav-erudit.exe under Wine prints what the Linux sostav-erudit prints,
# with the same exit status, for a table of boards, racks and options: byte
# for byte on both streams, each LF of the Linux program a CR LF of the
# Windows one; and a board on standard input.
# Usage: erudit_differential_test.sh LINUX_ERUDIT WINDOWS_ERUDIT WORK_DIR
set -euo pipefail
set -f  # the racks hold stars: no file names
# shellcheck source=tests/windows/differential_prologue.sh
. "$(dirname "$0")/differential_prologue.sh" "$1" "$2" "$3" Word.txt Word-all.txt

# board.txt: a mid-game board in Windows-1251 with a star (the small т);
# доска.txt: the same in UTF-8, under a Cyrillic name.
empty=...............
{
  for _ in 1 2 3 4 5 6; do echo "$empty"; done
  echo .......К.......
  echo ....ДОМИК......
  echo .......т.......
  for _ in 1 2 3 4 5 6; do echo "$empty"; done
} > доска.txt
iconv -f UTF-8 -t WINDOWS-1251 доска.txt > board.txt
for _ in $(seq 15); do echo "$empty"; done > empty.txt
sed 's/ДОМИК/ДОМКИ/' доска.txt > typo.txt
head -n 14 доска.txt > short.txt
{ echo 'W3 . . . . . . . . . . . . . W3'; for _ in $(seq 14); do echo '. . . . . . . . . . . . . . .'; done; } > premiums.txt
printf 'А 5\nК 7\n' > очки.txt

# One case a line: the arguments as the shell reads them.
cases=$(cat <<'CASES'
board.txt КОТ*ЕРА
доска.txt КОТ*ЕРА Word-all.txt
empty.txt АБРИКОС
--json -n 20 board.txt ПЕ*СНЯЁ
-m 5 --bonus=50 board.txt КОРОВАЙ Word-all.txt
--yo board.txt ЁЖИК
--premiums=premiums.txt --values=очки.txt board.txt КАША
--encoding=utf-8 board.txt КОТ*ЕРА
typo.txt ЪЪ
board.txt ЪЪЪ
short.txt А
board.txt АБВГДЕЖЗ
board.txt A
board.txt А missing.txt
board.txt А dir
--values=missing.txt board.txt А
-n 0 board.txt А
board.txt
-V
CASES
)

# shellcheck source=tests/windows/differential_cases.sh
source "$root/tests/windows/differential_cases.sh"
compare_cases sostav-erudit "$cases" cat

# The board on standard input.
"$linux" --json - КОТ*ЕРА < board.txt | with_crlf > linux.out
"$wine" "$windows" --json - КОТ*ЕРА < board.txt > windows.out
cases_run=$((cases_run + 1))
if [[ ! -s linux.out ]] || ! cmp -s linux.out windows.out; then
  echo "DIFFERENT: a board on standard input" >&2
  failed=$((failed + 1))
fi

echo "$((cases_run - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
