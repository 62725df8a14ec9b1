# Reads the Mueller English-Russian dictionary (dictd text) and prints the
# Russian words that stand alone as the first translation of an English
# noun: right after the noun mark "_n." or after a sense number "2)" inside
# a noun's part of the entry, with labels ("_зоол."), remarks in brackets
# and the transcription removed. Later translations and phrases are skipped:
# they are often adverbs or forms of other words.
/^[^ \t]/ { noun = 0; next }   # a headword line starts an entry
{
  line = $0
  words = split(line, token, /[ \t]+/)
  for (i = 1; i <= words; i++) {
    if (token[i] == "_n.") noun = 1
    else if (token[i] ~ /^_(v|a|adv|prep|cj|int|interj|pron|num|n-card|n-ord|predic|pers|poss|refl|emph|demonstr|inter|rel|part|inf|p-p|pres-p|p)\.$/) noun = 0
  }
  if (!noun) next
  if (match(line, /_n\. /)) line = substr(line, RSTART + RLENGTH)
  else if (match(line, /^[ \t]*[0-9]+\) /)) line = substr(line, RSTART + RLENGTH)
  else next
  gsub(/\([^)]*\)/, "", line); gsub(/\[[^]]*\]/, "", line); gsub(/_[^ ]+\./, "", line)
  split(line, item, /[;,:]/)
  first = item[1]
  gsub(/^[ \t]+|[ \t]+$/, "", first)
  if (first ~ /^[абвгдежзийклмнопрстуфхцчшщъыьэюяё]+$/) print first
}
