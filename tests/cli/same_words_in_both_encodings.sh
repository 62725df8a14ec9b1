#!/usr/bin/env bash
# The default dictionary and its UTF-8 twin give the same words, in the same
# order, for several source words; the default dictionary holds the nouns of
# the examples and none of the verbs that a list of every base form gives.
# Usage: same_words_in_both_encodings.sh SOSTAV_CLI WORK_DIR
#   with SOSTAV_DICTIONARY_DIR the folder of the default dictionary, Word.txt
set -euo pipefail
cli=$1
work=$2
# Exit 77 is a skip to CTest: the test needs iconv.
command -v iconv > /dev/null || { echo "skipped: iconv (libc-bin) is not installed"; exit 77; }
cp1251=${SOSTAV_DICTIONARY_DIR:?the folder of Word.txt}/Word.txt
[[ -f $cp1251 ]] || { echo "no $cp1251: made by scripts/make-dictionary.sh" >&2; exit 1; }
mkdir -p "$work"
utf8=$work/Word-utf8.txt
iconv -f WINDOWS-1251 -t UTF-8 "$cp1251" > "$utf8"

# Each word with the exit status both searches give: 1 where no word is found.
while read -r word expected; do
  for encoding in cp1251 utf8; do
    status=0
    "$cli" "$word" "${!encoding}" > "$work/$encoding.out" || status=$?
    [[ $status -eq $expected ]] || { echo "$word in $encoding: exit $status, not $expected" >&2; exit 1; }
  done
  if ! cmp -s "$work/cp1251.out" "$work/utf8.out"; then
    echo "different words for $word:" >&2
    diff "$work/cp1251.out" "$work/utf8.out" | head >&2
    exit 1
  fi
  echo "$word: $(wc -l < "$work/cp1251.out") words, the same in both encodings"
done <<'WORDS'
ПЕРПЕНДИКУЛЯРНОСТЬ 0
электрификация 0
ОБОРОНОСПОСОБНОСТЬ 0
ёж 0
А 1
WORDS

"$cli" ПЕРПЕНДИКУЛЯРНОСТЬ "$utf8" > "$work/found.out"
for noun in КОТ ДУРЬ ПЕНСНЕ; do
  grep -qx "$noun" "$work/found.out" || { echo "$noun missing" >&2; exit 1; }
done
for verb in УТРИСЬ ПЕРЕДУТЬ; do
  ! grep -qx "$verb" "$work/found.out" || { echo "$verb found in the nouns" >&2; exit 1; }
done
