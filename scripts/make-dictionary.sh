#!/usr/bin/env bash
# Builds the default dictionary Word.txt from the base forms of Debian's
# hunspell-ru: the part of each entry before "/", only entries made entirely
# of small Russian letters, upper-cased, Windows-1251, one word a line,
# Windows line ends.
# Usage: scripts/make-dictionary.sh [OUTPUT]   (default: Word.txt in the project root)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/Word.txt}
source_dic=/usr/share/hunspell/ru_RU.dic

[[ -f "$source_dic" ]] || { echo "missing $source_dic: run scripts/setup.sh" >&2; exit 1; }
[[ -s "$out" && "$out" -nt "$source_dic" && "$out" -nt "$0" ]] && exit 0

tmp=$(mktemp "${out}.XXXXXX")
trap 'rm -f "$tmp"' EXIT
# The .dic file starts with the entry count; its entries are "word/FLAGS".
# Its encoding is named in the .aff file (KOI8-R or UTF-8, by version).
encoding=$(awk '$1 == "SET" { print $2; exit }' "${source_dic%.dic}.aff")
tail -n +2 "$source_dic" |
  iconv -f "${encoding:-UTF-8}" -t UTF-8 |
  cut -d/ -f1 |
  LC_ALL=C.UTF-8 grep -x '[абвгдежзийклмнопрстуфхцчшщъыьэюяё]\+' |
  LC_ALL=C.UTF-8 sed 's/.*/\U&/' |
  iconv -f UTF-8 -t WINDOWS-1251 |
  sed 's/$/\r/' > "$tmp"
chmod 0644 "$tmp"
mv "$tmp" "$out"
trap - EXIT
echo "made $out: $(wc -l < "$out") words" >&2
