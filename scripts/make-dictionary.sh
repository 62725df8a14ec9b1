#!/usr/bin/env bash
# Makes the dictionaries from Debian's packages, each upper-cased, in
# Windows-1251, one word a line, with Windows line ends:
#   Word.txt        the default: common nouns in the nominative singular, and
#                   nouns without a singular in the nominative plural, as the
#                   word game counts them; no proper names, abbreviations,
#                   hyphenated words, verbs, adjectives, adverbs, pronouns or
#                   numerals (scripts/dictionary/select-nouns.sh tells how),
#                   sorted alphabetically, Ё beside Е; checked by
#                   scripts/dictionary-check.sh, which stops the script when
#                   too few of its nouns or too many of its non-nouns are in.
#   Word-all.txt    every base form of hunspell-ru: the part of each entry
#                   before "/", only entries made entirely of small Russian
#                   letters, sorted as Word.txt is.
#   Word-forms.txt  every word form of hunspell-ru (unmunch), proper names'
#                   forms included, sorted as Word.txt is: the benchmarks'
#                   word list.
# A file is made again only when it is older than its sources or scripts.
#
# Usage: scripts/make-dictionary.sh [DIR [FILE...]]
#   DIR   where to write (default: the project root)
#   FILE  which of Word.txt, Word-all.txt, Word-forms.txt to make (default: all)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/dictionary.sh"
dir=${1:-$root}
[[ $# -gt 0 ]] && shift
files=("$@")
[[ ${#files[@]} -gt 0 ]] || files=(Word.txt Word-all.txt Word-forms.txt)
[[ -d $dir ]] || { echo "usage: $0 [DIR [FILE...]]: $dir is not a directory" >&2; exit 2; }

for f in "$HUNSPELL_DIC" "$HUNSPELL_AFF" "${APERTIUM_ANALYSERS[@]}" "$MUELLER_DICT"; do
  [[ -f $f ]] || { echo "missing $f: run scripts/setup.sh" >&2; exit 1; }
done
for tool in unmunch lt-print lt-proc; do
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
done

hunspell_sources=("$HUNSPELL_DIC" "$HUNSPELL_AFF" "$0" "$root/scripts/lib/dictionary.sh")
noun_sources=("${hunspell_sources[@]}" "${APERTIUM_ANALYSERS[@]}" "$MUELLER_DICT"
  "$root"/scripts/dictionary/* "$root/scripts/dictionary-check.sh" "$root"/tests/dictionary/{nouns,non-nouns}.txt)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for file in "${files[@]}"; do
  out=$dir/$file
  case $file in
    Word-all.txt)
      stale "$out" "${hunspell_sources[@]}" || continue
      hunspell_entries | cut -d/ -f1 | only_words | to_cp1251_lines | in_alphabetical_order > "$work/$file"
      ;;
    Word-forms.txt)
      stale "$out" "${hunspell_sources[@]}" || continue
      forms_list | in_alphabetical_order > "$work/$file"
      ;;
    Word.txt)
      stale "$out" "${noun_sources[@]}" || continue
      mkdir "$work/nouns"
      "$root/scripts/dictionary/select-nouns.sh" "$work/nouns" | to_cp1251_lines | in_alphabetical_order > "$work/$file"
      (cd "$work" && "$root/scripts/dictionary-check.sh" "$file") >&2
      ;;
    *)
      echo "unknown dictionary $file: Word.txt, Word-all.txt or Word-forms.txt" >&2
      exit 2
      ;;
  esac
  tmp=$(mktemp "$out.XXXXXX")
  mv "$work/$file" "$tmp"
  install_list "$tmp" "$out"
done
