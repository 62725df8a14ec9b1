#!/usr/bin/env bash
# Prints the common nouns of hunspell-ru in the form the word game asks for,
# small letters, UTF-8, one a line, sorted: the nominative singular, or the
# nominative plural of a noun that has no singular.
#
# hunspell-ru's entries carry affix flags by the way a word declines, so the
# flags tell most nouns, and the other sources fill in the rest:
#   1. hunspell-ru: entries with a noun declension flag (F G H I J K N O),
#      less entries in -ИЙ flagged O alone (adjectives that decline like
#      nouns: ВОЛЧИЙ, ТРЕТИЙ), entries in -ОЙ, -ЕЙ flagged H alone
#      (instrumental forms that the flag lengthens to -ОЮ, -ЕЮ: ЛАПШОЙ,
#      КОЖЕЙ, МОЕЙ), and words that the Apertium analysers (below) know only
#      as adjectives, numerals, determiners or pronouns (ПЯТЬ, КОШАЧИЙ).
#   2. Apertium's Russian analysers (apertium-bel-rus, apertium-rus-ukr, read
#      with lt-print): the lemmas tagged <n> (common nouns; proper names are
#      tagged <np> and written with a capital, abbreviations <abbr>; both are
#      left out). A lemma is the nominative singular, or the nominative plural
#      for a noun without a singular (СУТКИ). They bring the nouns that
#      hunspell-ru stores without flags: indeclinable ones (ПЕНСНЕ, КОФЕ) and
#      those whose stem changes (ВРЕМЯ, ПУТЬ, ОГОНЬ), and nouns that decline
#      as adjectives (ПОРТНОЙ, ЖАРКОЕ, СТОЛОВАЯ), which hunspell-ru has only
#      as adjectives or their forms. A lemma that hunspell-ru has only as a
#      form of another entry is taken only when it looks like an adjective
#      or a plural (СТОЛОВАЯ, ЧАСЫ): other such are mostly slips (КАМНЯ).
#   3. The Mueller English-Russian dictionary (mueller7-dict): a word that
#      hunspell-ru stores without flags, that is no form of a flagged entry,
#      that neither Apertium analyser knows in any reading, and that Mueller
#      gives as the first translation of an English noun (ФЛАМИНГО, ЁЖ).
# Less the plural forms that hunspell-ru stores as entries of their own
# (flag O) because the singular's flags cannot make them (ДЕТИ, ЛЮДИ,
# ВРЕМЕНА, ВЁДРА): an entry that Apertium reads as the nominative plural of
# another noun of the list and never as a lemma of its own, unless the
# singular's flags make it too, which tells a noun of its own that has the
# same letters (ОЧКИ, ЧАСЫ beside ОЧКО, ЧАС); and such an entry that is a
# flagless noun with И or Ы added (ЕЖИ). Nouns that have no singular
# (НОЖНИЦЫ, САНИ, ЩИПЦЫ) stay.
# Every word comes from hunspell-ru's own list (its entries or their forms),
# so a word the spelling dictionary does not know never enters. hunspell-ru
# writes many words both with Ё and with Е (ЁЛКА, ЕЛКА): a noun found with Ё
# brings its Е spelling too when hunspell-ru has it.
#
# Usage: scripts/dictionary/select-nouns.sh WORK_DIR   (WORK_DIR: a scratch directory)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib/dictionary.sh
source "$here/../lib/dictionary.sh"
work=$1
cd "$work"
export LC_ALL=C.UTF-8 # byte order for sort and comm; UTF-8 for grep

hunspell_entries | grep -E "^[$RUSSIAN_LOWER]+(/|$)" > entries.txt
cut -d/ -f1 entries.txt | sort -u > base.txt
grep -v / entries.txt | sort -u > flagless.txt
# The forms of the flagged entries, and every word hunspell-ru knows.
{ echo 1; grep / entries.txt; } > flagged.dic
hunspell_forms flagged.dic | only_words | sort -u > flagged-forms.txt
sort -u -m base.txt flagged-forms.txt > known.txt

# Apertium: lemma and part of speech.
for analyser in "${APERTIUM_ANALYSERS[@]}"; do
  lt-print "$analyser" | LC_ALL=C awk -f "$here/apertium-lemmas.awk"
done > apertium.tsv
awk -F'\t' '$2 == "n" { print $1 }' apertium.tsv | only_words | sort -u > apertium-nouns.txt
awk -F'\t' '$2 ~ /^(adj|num|det|prn)$/ { print $1 }' apertium.tsv | sort -u |
  comm -23 - apertium-nouns.txt > apertium-not-nouns.txt

# 1. Flagged nouns of hunspell-ru.
grep -E "/.*[FGHIJKNO]" entries.txt | grep -v -E "ий/O$|[оеё]й/H$" | cut -d/ -f1 | sort -u |
  comm -23 - apertium-not-nouns.txt > nouns-hunspell.txt
# 2. Apertium's nouns that are entries of hunspell-ru, and those that
# hunspell-ru has only as forms of other entries when they have the shape of
# an adjective (a noun that declines as one) or of a plural (a noun without a
# singular); other such forms are mostly slips of Apertium's lists (КАМНЯ,
# РАСКРЫЛ).
comm -12 apertium-nouns.txt base.txt > nouns-apertium.txt
comm -12 apertium-nouns.txt flagged-forms.txt | comm -23 - base.txt |
  grep -E "(ая|яя|ое|ее|ой|ый|ий|ые|ие|ы|и)$" | sort -u -m - nouns-apertium.txt > apertium-known.txt
mv apertium-known.txt nouns-apertium.txt
# 3. Flagless words that only Mueller tells as nouns.
zcat "$MUELLER_DICT" | awk -f "$here/mueller-nouns.awk" | only_words | sort -u |
  comm -12 - flagless.txt | comm -23 - flagged-forms.txt > mueller-candidates.txt
cp mueller-candidates.txt nouns-mueller.txt
for analyser in "${APERTIUM_ANALYSERS[@]}"; do # keep the words it cannot analyse: "^word/*word$"
  lt-proc "$analyser" < nouns-mueller.txt | sed -n 's|^\^\([^/]*\)/\*.*|\1|p' > unknown.txt
  mv unknown.txt nouns-mueller.txt
done

sort -u nouns-hunspell.txt nouns-apertium.txt nouns-mueller.txt > nouns-found.txt

# Plural forms stored as entries: the forms of the other flagged entries tell
# which of them a singular makes too.
grep -E "^[^/]*[ыиая]/[A-Z]*O[A-Z]*$" entries.txt > plural-entries.txt
{ echo 1; grep / entries.txt | grep -vxF -f plural-entries.txt; } > singular.dic
hunspell_forms singular.dic | only_words | sort -u > singular-forms.txt
cut -d/ -f1 plural-entries.txt | sort -u > plurals.txt
for analyser in "${APERTIUM_ANALYSERS[@]}"; do
  lt-proc "$analyser" < plurals.txt
done | awk -f "$here/plural-forms.awk" nouns-found.txt flagless.txt - | sort -u |
  comm -23 - singular-forms.txt > plural-forms.txt
comm -23 nouns-found.txt plural-forms.txt > nouns.txt
# The Е spellings of nouns found with Ё.
grep ё nouns.txt | sed 's/ё/е/g' | sort -u | comm -12 - known.txt | comm -23 - plural-forms.txt |
  sort -u -m - nouns.txt
