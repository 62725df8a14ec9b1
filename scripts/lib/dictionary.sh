# shellcheck shell=bash disable=SC2034
# Shared steps for making word lists from Debian's hunspell-ru, sourced by
# scripts/make-dictionary.sh, scripts/dictionary/select-nouns.sh,
# scripts/dictionary-check.sh and bench/prepare-data.sh.

HUNSPELL_DIC=/usr/share/hunspell/ru_RU.dic
HUNSPELL_AFF=/usr/share/hunspell/ru_RU.aff
# The small Russian letters; a word of the lists is made of these alone, so it
# holds no capitals (proper names, abbreviations such as ЧП), no hyphen, no
# digit: only what a player can type into the search.
RUSSIAN_LOWER='абвгдежзийклмнопрстуфхцчшщъыьэюяё'
RUSSIAN_UPPER='АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁ'

# The encoding of hunspell-ru's files is named in the .aff file (KOI8-R or
# UTF-8, by version).
hunspell_encoding() {
  local encoding
  encoding=$(awk '$1 == "SET" { print $2; exit }' "$HUNSPELL_AFF")
  echo "${encoding:-UTF-8}"
}

# hunspell_entries: the entries of the .dic file ("word" or "word/FLAGS"), in
# UTF-8, without the entry count on its first line.
hunspell_entries() {
  tail -n +2 "$HUNSPELL_DIC" | iconv -f "$(hunspell_encoding)" -t UTF-8
}

# hunspell_forms DIC: every word form of DIC (hunspell-ru's list or a part of
# it), as unmunch expands it with hunspell-ru's affixes, in UTF-8. unmunch prints
# affix-parsing chatter on stderr and, with some versions of the affix file,
# stray lines: callers keep only words (only_words).
hunspell_forms() {
  unmunch "$1" "$HUNSPELL_AFF" 2> /dev/null | iconv -f "$(hunspell_encoding)" -t UTF-8
}

# only_words: the lines of standard input made entirely of small Russian letters.
only_words() {
  LC_ALL=C.UTF-8 grep -x "[$RUSSIAN_LOWER]\+"
}

# to_cp1251_lines: UTF-8 words, one a line, to the dictionaries' format: upper
# case, Windows-1251, Windows line ends.
to_cp1251_lines() {
  LC_ALL=C.UTF-8 sed 's/.*/\U&/' | iconv -f UTF-8 -t WINDOWS-1251 | sed 's/$/\r/'
}

# in_alphabetical_order: dictionary lines (capitals, Windows-1251) in
# alphabetical order with Ё beside Е: a word sorts as if written with Е, and
# before its spelling with Ё (ЕЛКА, ЁЛКА, ЕЛЬ). Windows-1251 has Ё (\250)
# far from Е (\305), so plain byte order would put ЁЛКА before АБАЖУР.
in_alphabetical_order() {
  LC_ALL=C awk '{ key = $0; gsub(/\250/, "\305", key); print key "\t" $0 }' |
    LC_ALL=C sort -t "$(printf '\t')" -k1,1 -k2,2r | cut -f2
}

# stale OUT DEPENDENCY...: true when OUT is missing or empty or older than one
# of the dependencies.
stale() {
  local out=$1 dependency
  shift
  [[ -s $out ]] || return 0
  for dependency; do [[ $dependency -nt $out ]] && return 0; done
  return 1
}

# install_list TMP OUT: moves a finished list into place, readable by every
# user (mktemp makes its files 0600).
install_list() {
  chmod 0644 "$1"
  mv "$1" "$2"
  echo "made $2: $(wc -l < "$2") words" >&2
}

# The other sources of the nouns dictionary (see scripts/dictionary/select-nouns.sh).
APERTIUM_ANALYSERS=(
  /usr/share/apertium/apertium-bel-rus/rus-bel.automorf.bin
  /usr/share/apertium/apertium-rus-ukr/rus-ukr.automorf.bin
)
MUELLER_DICT=/usr/share/dictd/mueller7.dict.dz

# forms_list: every word form of hunspell-ru made of Russian letters (small or
# capital: the forms of proper names stay), in the dictionaries' format.
# Hyphenated forms are dropped, so every word is one a user can type.
forms_list() {
  hunspell_forms "$HUNSPELL_DIC" | LC_ALL=C.UTF-8 grep -x "[$RUSSIAN_LOWER$RUSSIAN_UPPER]\+" | to_cp1251_lines
}
