#!/usr/bin/env bash
# Checks a nouns dictionary (Windows-1251, one word a line, as
# scripts/make-dictionary.sh writes Word.txt) against two hand-written lists:
# tests/dictionary/nouns.txt, common nouns it must hold, and
# tests/dictionary/non-nouns.txt, words it must not hold. Prints the recall
# on the nouns and the leakage of the non-nouns with the words that fail, and
# exits 1 when the recall is below MIN_RECALL percent (default 97) or the
# leakage above MAX_LEAKAGE percent (default 3), so that a change of a source
# package cannot silently spoil the dictionary.
# Usage: scripts/dictionary-check.sh WORD_TXT [NOUNS NON_NOUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/dictionary.sh"
dictionary=$1
nouns=${2:-$root/tests/dictionary/nouns.txt}
non_nouns=${3:-$root/tests/dictionary/non-nouns.txt}
min_recall=${MIN_RECALL:-97}
max_leakage=${MAX_LEAKAGE:-3}

# list FILE: the words of a check list in the dictionary's form, one a line.
list() { grep -v -e '^#' -e '^[[:space:]]*$' "$1" | to_cp1251_lines | LC_ALL=C sort -u; }
words=$(mktemp)
trap 'rm -f "$words"' EXIT
LC_ALL=C sort -u "$dictionary" > "$words"

found=$(list "$nouns" | LC_ALL=C comm -12 - "$words" | wc -l)
total=$(list "$nouns" | wc -l)
leaked=$(list "$non_nouns" | LC_ALL=C comm -12 - "$words" | wc -l)
checked=$(list "$non_nouns" | wc -l)
missing=$(list "$nouns" | LC_ALL=C comm -23 - "$words" | tr -d '\r' | iconv -f WINDOWS-1251 -t UTF-8 | tr '\n' ' ')
leaking=$(list "$non_nouns" | LC_ALL=C comm -12 - "$words" | tr -d '\r' | iconv -f WINDOWS-1251 -t UTF-8 | tr '\n' ' ')
((total > 0 && checked > 0)) || { echo "empty check list" >&2; exit 2; }

percent() { awk -v part="$1" -v whole="$2" 'BEGIN { printf "%.1f%%", 100 * part / whole }'; }
echo "$dictionary: recall $found of $total nouns ($(percent "$found" "$total")), missing: ${missing:-none}"
echo "$dictionary: leakage $leaked of $checked non-nouns ($(percent "$leaked" "$checked")), found: ${leaking:-none}"
if ((found * 100 < min_recall * total)); then
  echo "$dictionary: recall below $min_recall%" >&2
  exit 1
fi
if ((leaked * 100 > max_leakage * checked)); then
  echo "$dictionary: leakage above $max_leakage%" >&2
  exit 1
fi
