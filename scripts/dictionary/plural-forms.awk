# Reads a list of nouns, a list of hunspell-ru's entries without flags, then
# lt-proc's analyses of words ("^word/lemma<tags>/...$", one word a line, from
# one analyser or several), and prints the words that are the nominative
# plural of another noun of the list:
# - some analysis says "<n>...<pl><nom>" with a lemma of the list that is not
#   the word, and no analysis has the word itself (Ё read as Е) as its lemma;
# - or the word is a noun without flags with И or Ы added (ЕЖИ from ЕЖ, whose
#   forms hunspell-ru lists one by one), whatever the analysers say.
function plain(s) { gsub(/ё/, "е", s); return s }
FILENAME == ARGV[1] { noun[$0] = 1; plain_noun[plain($0)] = 1; next }
FILENAME == ARGV[2] { flagless[plain($0)] = 1; next }
{
  sub(/^\^/, ""); sub(/\$$/, "")
  n = split($0, part, "/")
  word = part[1]
  stem = plain(word)
  if (sub(/(и|ы)$/, "", stem) && stem in plain_noun && stem in flagless) other[word] = 1
  plain_word = plain(word)
  for (i = 2; i <= n; i++) {
    lemma = part[i]; sub(/<.*/, "", lemma)
    if (plain(lemma) == plain_word) own[word] = 1
    else if (part[i] ~ /^[^<]*<n>.*<pl><nom>/ && lemma in noun) other[word] = 1
  }
}
END { for (word in other) if (!(word in own)) print word }
