#!/usr/bin/env bash
# Makes the benchmark dictionaries in bench/data/ (git-ignored). Files that
# already exist are kept, so the script is cheap to run again.
#
#   ru-forms-cp1251.txt  every word form of hunspell-ru (unmunch), upper case,
#                        Windows-1251, Windows line ends (~1.3 million words)
#   ru-160mb-cp1251.txt  that list repeated to about 160 MB
#   ru-1gb-cp1251.txt    that list repeated to about 1 GB
#   ru-160mb-utf8.txt    the 160 MB file converted to UTF-8 (same words, same order)
#   en-60mb.txt          wamerican, upper case, repeated to about 60 MB, Unix
#                        line ends (wordplay reads only English)
#
# The Russian list is the one scripts/make-dictionary.sh writes as
# Word-forms.txt, made by the same steps (scripts/lib/dictionary.sh): only
# words of Russian letters, no hyphenated forms. From wamerican only words of
# the letters A-Z are kept (no possessive "'s", no accented letters), so that
# wordplay and sostav see the same words.
#
# Usage: bench/prepare-data.sh   (needs scripts/setup.sh --bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/dictionary.sh"
data=$root/bench/data
mkdir -p "$data"

english=/usr/share/dict/american-english
for f in "$HUNSPELL_DIC" "$HUNSPELL_AFF" "$english"; do
  [[ -f $f ]] || { echo "missing $f: run scripts/setup.sh --bench" >&2; exit 1; }
done
command -v unmunch > /dev/null || { echo "missing unmunch: run scripts/setup.sh --bench" >&2; exit 1; }

# made FILE: true when FILE is already there (a finished file: we write to a
# temporary name and rename).
made() { [[ -s $1 ]] && echo "have $1" >&2; }
finish() { mv "$1.tmp" "$1"; echo "made $1: $(stat -c %s "$1") bytes, $(wc -l < "$1") lines" >&2; }

# repeat SOURCE TARGET_BYTES OUT: whole copies of SOURCE, as many as bring it
# nearest to TARGET_BYTES (at least one).
repeat() {
  local source=$1 target=$2 out=$3
  local size copies
  size=$(stat -c %s "$source")
  copies=$(((target + size / 2) / size))
  ((copies >= 1)) || copies=1
  for ((i = 0; i < copies; ++i)); do cat "$source"; done > "$out.tmp"
  finish "$out"
}

forms=$data/ru-forms-cp1251.txt
if ! made "$forms"; then
  forms_list > "$forms.tmp"
  finish "$forms"
fi

made "$data/ru-160mb-cp1251.txt" || repeat "$forms" 160000000 "$data/ru-160mb-cp1251.txt"
made "$data/ru-1gb-cp1251.txt" || repeat "$forms" 1000000000 "$data/ru-1gb-cp1251.txt"

if ! made "$data/ru-160mb-utf8.txt"; then
  iconv -f WINDOWS-1251 -t UTF-8 "$data/ru-160mb-cp1251.txt" > "$data/ru-160mb-utf8.txt.tmp"
  finish "$data/ru-160mb-utf8.txt"
fi

if ! made "$data/en-60mb.txt"; then
  LC_ALL=C grep -x '[A-Za-z]\+' "$english" | tr a-z A-Z > "$data/en-words.tmp"
  repeat "$data/en-words.tmp" 60000000 "$data/en-60mb.txt"
  rm -f "$data/en-words.tmp"
fi
