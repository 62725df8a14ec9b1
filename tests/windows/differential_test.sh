#!/usr/bin/env bash
# sostav-cli.exe under Wine prints what the Linux sostav-cli prints, with the
# same exit status, for a table of words and options on the three
# dictionaries, a UTF-8 one and files with Cyrillic names and a name outside
# Windows-1251: byte for byte on both streams, each LF of the Linux program a
# CR LF of the Windows one. Then the faults only Windows has, or has its own
# way: a dictionary locked by another program is in windows_file_reader_test
# and locked_dictionary_test; here a read error and the output closed early;
# the words in a console, written as UTF-16 (a terminal of script(1) is
# Wine's console); the output encodings, the quotes of --help's examples, and
# both programs beside their Word.txt in a folder with a Cyrillic name.
# Usage: differential_test.sh LINUX_CLI WINDOWS_CLI WORK_DIR
set -euo pipefail
set -f  # the cases hold blanks and patterns: no file names
# shellcheck source=tests/windows/differential_prologue.sh
. "$(dirname "$0")/differential_prologue.sh" "$1" "$2" "$3" Word.txt Word-all.txt Word-forms.txt
iconv -f WINDOWS-1251 -t UTF-8 Word.txt > Word-utf8.txt
cp Word.txt "Словарь.txt"
cp Word-utf8.txt "слова-日本.txt"
printf 'К 7\nО 2\n' > "очки.txt"
printf 'КОТ\nТОК\nКИТ\n' > plain.txt

# One case a line: the arguments as the shell reads them.
cases=$(cat <<'CASES'
ПЕРПЕНДИКУЛЯРНОСТЬ
перпендикулярность Word.txt
ПЕРПЕНДИКУЛЯРНОСТЬ Word-all.txt
ПЕРПЕНДИКУЛЯРНОСТЬ Word-forms.txt
ПЕРПЕНДИКУЛЯРНОСТЬ Word-utf8.txt
ОБОРОНОСПОСОБНОСТЬ Словарь.txt
ЭЛЕКТРИФИКАЦИЯ слова-日本.txt
КОТ?? Word.txt
КОТ?? --no-blanks Word.txt
-i кот plain.txt
--yo ЁЛКА Word-all.txt
-m 7 -M 9 ПЕРПЕНДИКУЛЯРНОСТЬ Word-forms.txt
-a АПЕЛЬСИН Word-all.txt
--include=ДУ --exclude=Я ПЕРПЕНДИКУЛЯРНОСТЬ
-p К?Т* ПЕРПЕНДИКУЛЯРНОСТЬ Word-all.txt
-u ПЕРПЕНДИКУЛЯРНОСТЬ Word-forms.txt
-s length ПЕРПЕНДИКУЛЯРНОСТЬ
-s alphabet -n 20 ПЕРПЕНДИКУЛЯРНОСТЬ Word-all.txt
-s score --score ПЕРПЕНДИКУЛЯРНОСТЬ?
-g ОБОРОНОСПОСОБНОСТЬ
-c ПЕРПЕНДИКУЛЯРНОСТЬ Word-forms.txt
--json --score --mark-blanks КОТ? Word.txt
--json -c КОТ Word.txt
--score --values=очки.txt КОТ plain.txt
--encoding=cp1251 ПЕРПЕНДИКУЛЯРНОСТЬ Word-utf8.txt
--encoding=utf-8 ПЕРПЕНДИКУЛЯРНОСТЬ Word-utf8.txt
-r ПЕРПЕНДИКУЛЯРНОСТЬ Словарь.txt
-r ЩЩЩ Word.txt
ЫЫЫ Word.txt
КОТ missing.txt
КОТ dir
КОТ нет-такого.txt
--values=missing.txt КОТ
--values=dir КОТ
日本 Word.txt
-m x КОТ
--sort=size КОТ
--bogus КОТ

-V
CASES
)

# The reported time differs from run to run: its line is left out of both.
without_time() { perl -ne 'print unless /^Обработка заняла /'; }
# shellcheck source=tests/windows/differential_cases.sh
source "$root/tests/windows/differential_cases.sh"
compare_cases sostav-cli "$cases" without_time

# Standard input, a pipe and a file.
"$linux" ПЕРПЕНДИКУЛЯРНОСТЬ - < Word-all.txt | with_crlf > linux.out
"$wine" "$windows" ПЕРПЕНДИКУЛЯРНОСТЬ - < Word-all.txt > windows.out
# shellcheck disable=SC2002 # a pipe, not a file, on standard input
cat Word-utf8.txt | "$wine" "$windows" ПЕРПЕНДИКУЛЯРНОСТЬ - > windows-pipe.out
"$linux" ПЕРПЕНДИКУЛЯРНОСТЬ - < Word-utf8.txt | with_crlf > linux-pipe.out
cases_run=$((cases_run + 2))
cmp -s linux.out windows.out || { echo "DIFFERENT: a file on standard input" >&2; failed=$((failed + 1)); }
cmp -s linux-pipe.out windows-pipe.out || { echo "DIFFERENT: a pipe on standard input" >&2; failed=$((failed + 1)); }

# A console: what Wine's console shows on a terminal wide enough for the
# caption, less its escapes and CRs, is what the Linux program writes
# (words, then the report). Bytes written into a console would be read in its code page,
# not UTF-8, and show other letters.
"$linux" -r ПЕРПЕНДИКУЛЯРНОСТЬ plain.txt > linux.out 2> linux.err
cat linux.out linux.err | without_time > linux-console.out
script -qec "stty cols 200; $(printf '%q ' "$wine" "$windows" -r ПЕРПЕНДИКУЛЯРНОСТЬ plain.txt)" /dev/null \
  < /dev/null | perl -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' | without_time > windows-console.out
cases_run=$((cases_run + 1))
if ! grep -qx 'КОТ' linux-console.out || ! cmp -s linux-console.out windows-console.out; then
  echo "CONSOLE: the console shows other text than the Linux program writes" >&2
  diff linux-console.out windows-console.out | head -5 >&2 || true
  failed=$((failed + 1))
fi

# A read error: /proc/self/mem opens as a file but fails at its first read,
# under Wine too (by its Unix name on drive Z:). Both say so and exit 2.
set +e
"$linux" КОТ /proc/self/mem > linux.out 2> linux.err
linux_status=$?
"$wine" "$windows" КОТ 'Z:\proc\self\mem' > windows.out 2> windows.err
windows_status=$?
set -e
cases_run=$((cases_run + 1))
for side in linux windows; do
  status_var=${side}_status
  if [[ ${!status_var} -ne 2 || -s $side.out ]] || ! grep -q 'read error after 0 words, the search is incomplete' $side.err; then
    echo "READ ERROR: $side exit ${!status_var}, wrote $(wc -c < $side.out) bytes, said: $(cat $side.err)" >&2
    failed=$((failed + 1))
  fi
done

# The reader of the found words goes away (`| head`): the program ends
# quietly, with the status the shell gives the Linux one, ended by SIGPIPE
# (141); both programs.
for program in "$windows" "$(dirname "$windows")/sostav-balda.exe"; do
  if [[ $program == *balda* ]]; then
    args=(--diagonal "$root/bench/balda/mid-7x7.txt" Word-forms.txt)  # 270 KB of moves: more than a pipe holds
  else
    args=(-i '??????????' Word-forms.txt)
  fi
  set +e
  "$wine" "$program" "${args[@]}" 2> closed.err | head -c 10 > /dev/null
  status=${PIPESTATUS[0]}
  set -e
  cases_run=$((cases_run + 1))
  if [[ $status -ne 141 || -s closed.err ]]; then
    echo "CLOSED OUTPUT: $(basename "$program") exit $status, said: $(cat closed.err)" >&2
    failed=$((failed + 1))
  fi
done

# The found words in the other output encodings, byte for byte (line ends aside).
for encoding in utf-8-bom cp1251 cp866; do
  "$linux" --output-encoding=$encoding ПЕРПЕНДИКУЛЯРНОСТЬ Word.txt > linux.out
  "$wine" "$windows" --output-encoding=$encoding ПЕРПЕНДИКУЛЯРНОСТЬ Word.txt | tr -d '\r' > windows.out || true
  cases_run=$((cases_run + 1))
  cmp -s linux.out windows.out || { echo "DIFFERENT: --output-encoding=$encoding" >&2; failed=$((failed + 1)); }
done

# The examples of --help quote as each system's shell does.
"$linux" --help > linux.out
"$wine" "$windows" --help | tr -d '\r' > windows.out || true
sed -n '/^Examples:/,$p' windows.out | grep '^  sostav-cli' > windows-examples.out || true
cases_run=$((cases_run + 1))
if ! grep -qF -- "--mark-blanks 'кот?'" linux.out || ! grep -qF -- '--mark-blanks "кот?"' windows.out ||
  grep -q "'" windows-examples.out; then
  echo "HELP: the examples of --help are not quoted for the shell of each system" >&2
  failed=$((failed + 1))
fi

# Both programs in a folder whose name the ANSI code page cannot spell, with
# a Word.txt, started from another folder: each reads the Word.txt beside it.
beside="$PWD/Составление слов"
mkdir -p "$beside"
cp "$windows" "$(dirname "$windows")/sostav-balda.exe" Word.txt "$beside/"
printf '.....\n.....\nбалда\n.....\n.....\n' > position.txt
"$linux" ПЕРПЕНДИКУЛЯРНОСТЬ Word.txt > linux.out
"$(dirname "$linux")/sostav-balda" -n 5 position.txt Word.txt > linux-balda.out
(cd dir && "$wine" "$beside/sostav-cli.exe" ПЕРПЕНДИКУЛЯРНОСТЬ) | tr -d '\r' > windows.out || true
(cd dir && "$wine" "$beside/sostav-balda.exe" -n 5 ../position.txt) | tr -d '\r' > windows-balda.out || true
cases_run=$((cases_run + 2))
for program in "" -balda; do
  if [[ ! -s linux$program.out ]] || ! cmp -s linux$program.out windows$program.out; then
    echo "BESIDE: sostav$program from a Cyrillic folder does not read the Word.txt beside it" >&2
    failed=$((failed + 1))
  fi
done

echo "$((cases_run - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
