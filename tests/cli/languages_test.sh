#!/bin/bash
# sostav-cli, sostav-balda, sostav-guess and sostav-erudit in the user's language: Russian messages and
# --help under a Russian locale, however the locale is named, English under C
# or a language without a catalogue; found words, counts, JSON and exit
# statuses the same in every language.
# Usage: languages_test.sh SOSTAV-CLI SOSTAV-BALDA SOSTAV-GUESS SOSTAV-ERUDIT LOCPATH TEXTDOMAINDIR WORK-DIR
set -u
cli=$1 balda=$2 guess=$3 erudit=$4
export LOCPATH=$5 TEXTDOMAINDIR=$6
work=$7
mkdir -p "$work" && cd "$work" || exit 1
printf 'КОТ\nТОК\nКОРТ\nРОТ\n' >dict.txt
printf 'Ф.\n' >short.txt
printf '.....\nK....\nбалда\n.....\n.....\n' >latin.txt
printf 'К\n' >values.txt
printf 'КАТЕР\nПОВАР\nПОЖАР\nГУСАР\nКОБРА\n' >five.txt
# Boards of Эрудит: an empty one, ДОМ across the centre (no word of dict.txt), one of 14 rows.
dots=...............
for row in {1..15}; do echo $dots; done >empty.txt
for row in {1..15}; do if ((row == 8)); then echo ......ДОМ......; else echo $dots; fi; done >dom.txt
head -n 14 empty.txt >rows14.txt
failures=0

# Runs PROGRAM ARGS... in the environment ENV (space-separated NAME=VALUE),
# with the other locale variables unset; its standard output in out, its
# standard error in err, its exit status in status.
run() {
  local env=$1
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $env "$@" >out 2>err
  status=$?
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect ENV STATUS WHERE PATTERN PROGRAM ARGS...: the first line of WHERE
# (out or err) matches the extended regular expression PATTERN.
expect() {
  local env=$1 want=$2 where=$3 pattern=$4
  shift 4
  run "$env" "$@"
  local first
  first=$(head -n 1 "$where")
  [[ $status -eq $want ]] || fail "[$env] $*: exit status $status, expected $want"
  [[ $first =~ $pattern ]] || fail "[$env] $*: $where begins '$first', expected /$pattern/"
}

ru_locales=("LANG=ru_RU.UTF-8" "LC_MESSAGES=ru_RU.UTF-8" "LC_ALL=ru_RU.UTF-8 LANG=C" "LANGUAGE=ru LANG=ru_RU.UTF-8"
  "LANGUAGE=ru LC_ALL=C.UTF-8")
en_locales=("" "LANG=C" "LC_ALL=C.UTF-8" "LANGUAGE=de LANG=C.UTF-8" "LANGUAGE=en LANG=ru_RU.UTF-8")
for env in "${ru_locales[@]}"; do
  expect "$env" 0 out '^Использование: sostav-cli \[ПАРАМЕТРЫ\] СЛОВО \[СЛОВАРЬ\]$' "$cli" --help
  grep -q '^  -h, --help               показать эту справку и выйти$' out || fail "[$env] sostav-cli --help: -h untranslated"
  expect "$env" 0 out '^Использование: sostav-balda ' "$balda" --help
  expect "$env" 2 err "^sostav-cli: неверное значение --limit '0': ожидается число слов, не меньше 1$" "$cli" -n 0 кот
  [[ $(sed -n 2p err) == "Подробнее: 'sostav-cli --help'." ]] || fail "[$env] the pointer to --help: $(sed -n 2p err)"
  expect "$env" 2 err "^sostav-cli: неверное значение --sort 'x': ожидается dictionary, length, alphabet или score$" \
    "$cli" -s x кот
  expect "$env" 2 err "^sostav-cli: не дано СЛОВО$" "$cli"
  expect "$env" 2 err "^sostav-balda: слишком много аргументов: 'c'$" "$balda" a b c
  expect "$env" 0 out '^Использование: sostav-guess ' "$guess" --help
  expect "$env" 2 err "^sostav-guess: --stats и --solve нельзя дать вместе$" "$guess" --stats --solve=кобра
  expect "$env" 2 err "^sostav-guess: 'КАТЕР:\+\+': 2 — число отметок, а не 5$" "$guess" --words=five.txt КАТЕР:++
  # A character that does not show is named, in the user's language.
  expect "$env" 2 err "^sostav-cli: в слове есть пробел нулевой ширины \(U\+200B\), которого нет в Windows-1251" \
    "$cli" $'ко\u200bт' dict.txt
  expect "$env" 2 err "^sostav-guess: .*: табуляция \(U\+0009\) — не отметка" "$guess" --words=five.txt $'КАТЕР:++\t--'
  # The position's and the values file's messages, from the libraries under the programs.
  expect "$env" 2 err "^sostav-balda: short.txt: в поле один ряд \(строка 1\): поддерживаются поля от 3 до 10 рядов$" \
    "$balda" short.txt dict.txt
  expect "$env" 2 err "^sostav-balda: latin.txt: строка 2, клетка а2: 'K' — не русская буква \(в клетке стоит буква или '\.'\)$" \
    "$balda" latin.txt dict.txt
  expect "$env" 2 err "^sostav-cli: values.txt: строка 1: .К.: ожидается стоимость от 0 до 1000 после буквы$" \
    "$cli" --values=values.txt кот dict.txt
  expect "$env" 0 out '^Использование: sostav-erudit \[ПАРАМЕТРЫ\] ДОСКА СТОЙКА \[СЛОВАРЬ\]$' "$erudit" --help
  grep -q '^Правила:$' out || fail "[$env] sostav-erudit --help: the options' headings untranslated"
  expect "$env" 2 err "^sostav-erudit: не задана СТОЙКА$" "$erudit" empty.txt
  expect "$env" 2 err "^sostav-erudit: неверное значение --bonus '1001': ожидается число от 0 до 1000$" \
    "$erudit" --bonus=1001 empty.txt кот dict.txt
  expect "$env" 2 err "^sostav-erudit: в стойке 8 фишек, а в ней бывает от 1 до 7$" "$erudit" empty.txt КОТКОТКО dict.txt
  expect "$env" 2 err "^sostav-erudit: rows14.txt: в доске 14 строк, а должно быть 15 рядов по 15 клеток$" \
    "$erudit" rows14.txt кот dict.txt
  expect "$env" 1 err "^sostav-erudit: предупреждение: dom.txt: строка 8, клетка 7: ДОМ \(по горизонтали\) нет в словаре$" \
    "$erudit" dom.txt Ъ dict.txt
done
for env in "${en_locales[@]}"; do
  expect "$env" 0 out '^Usage: sostav-cli \[OPTIONS\] WORD \[DICTIONARY\]$' "$cli" --help
  expect "$env" 0 out '^Usage: sostav-balda ' "$balda" --help
  expect "$env" 2 err "^sostav-cli: invalid --limit '0': expected a number of words, at least 1$" "$cli" -n 0 кот
  expect "$env" 2 err "^sostav-balda: too many arguments: 'c'$" "$balda" a b c
  expect "$env" 0 out '^Usage: sostav-erudit \[OPTIONS\] BOARD RACK \[DICTIONARY\]$' "$erudit" --help
  expect "$env" 2 err "^sostav-erudit: rows14.txt: the board has 14 lines, but a board has 15 rows of 15 squares$" \
    "$erudit" rows14.txt кот dict.txt
done

# What scripts read never changes with the language: the words, the counts,
# JSON (its numbers with a point, whatever the locale's decimal separator).
for args in "$cli кот dict.txt" "$cli -c кот dict.txt" "$cli --json --score -s score кот dict.txt" \
  "$cli -c собака dict.txt" "$guess --json --words=five.txt" "$guess -l --words=five.txt КАТЕР:-*--+" \
  "$erudit empty.txt КОТ dict.txt" "$erudit --json dom.txt КТР* dict.txt"; do
  run "LANG=C" $args
  english_status=$status
  cp out english
  for env in "${ru_locales[@]}"; do
    run "$env" $args
    [[ $status -eq $english_status ]] || fail "[$env] $args: exit status $status, in English $english_status"
    cmp -s out english || fail "[$env] $args: output differs from the English: $(cat out)"
  done
done

[[ $failures -eq 0 ]] && echo "all languages as expected"
exit $((failures > 0))
