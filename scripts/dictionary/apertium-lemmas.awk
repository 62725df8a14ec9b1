# Reads an Apertium analyser as lt-print writes it and prints every lemma it
# knows with its part of speech (the first tag: n, np, adj, vblex, num, prn,
# abbr, ...) as "lemma<TAB>part of speech", each pair once.
#
# lt-print writes the transducer's sections one after another, separated by
# "--", each with its own states numbered from 0: "from to input output
# weight" for an arc, "state weight" for a final state. A path is followed
# only through arcs whose input is a small Russian letter (or empty), so
# forms with capitals (proper names), digits, hyphens or spaces are not
# walked at all, and only until its output gives the first tag: the output
# before it is the lemma. A path that would come back to a state it has
# passed (the loops for numbers) is cut.
BEGIN { FS = "\t"; section = 0; letters = "абвгдежзийклмнопрстуфхцчшщъыьэюяё" }
$0 == "--" { section++; next }
NF >= 4 {
  s = section SUBSEP $1
  arcs[s]++
  target[s, arcs[s]] = section SUBSEP $2
  input[s, arcs[s]] = $3
  output[s, arcs[s]] = $4
}

function walk(state, lemma,   k, in_symbol, out_symbol, line) {
  on_path[state] = 1
  for (k = 1; k <= arcs[state]; k++) {
    if (target[state, k] in on_path) continue
    in_symbol = input[state, k]
    if (in_symbol != "ε" && !index(letters, in_symbol)) continue
    out_symbol = output[state, k]
    if (substr(out_symbol, 1, 1) == "<") {
      line = lemma "\t" substr(out_symbol, 2, length(out_symbol) - 2)
      if (!(line in printed)) { printed[line] = 1; print line }
    } else {
      walk(target[state, k], out_symbol == "ε" ? lemma : lemma out_symbol)
    }
  }
  delete on_path[state]
}

END { for (k = 0; k <= section; k++) walk(k SUBSEP 0, "") }
