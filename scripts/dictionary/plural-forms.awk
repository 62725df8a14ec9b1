# Reads a list of nouns, then lt-proc's analyses of words ("^word/lemma<tags>/
# ...$", one word a line, from one analyser or several), and prints the words
# read only as the nominative plural of another noun of the list: some
# analysis says "<n>...<pl><nom>" with a lemma of the list that is not the
# word, and no analysis has the word itself (Ё read as Е) as its lemma.
NR == FNR { noun[$0] = 1; next }
{
  sub(/^\^/, ""); sub(/\$$/, "")
  n = split($0, part, "/")
  word = part[1]
  plain_word = word; gsub(/ё/, "е", plain_word)
  for (i = 2; i <= n; i++) {
    lemma = part[i]; sub(/<.*/, "", lemma)
    plain_lemma = lemma; gsub(/ё/, "е", plain_lemma)
    if (plain_lemma == plain_word) own[word] = 1
    else if (part[i] ~ /^[^<]*<n>.*<pl><nom>/ && lemma in noun) other[word] = 1
  }
}
END { for (word in other) if (!(word in own)) print word }
