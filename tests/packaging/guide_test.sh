#!/usr/bin/env bash
# The Russian guide in step with the programs and with the README: every
# option --help lists is named there and every option it names is one; each
# example ("$ COMMAND" and what it printed, in a ``` block; "$ cat FILE"
# gives a file the next commands read) prints what the guide shows, run on
# Word.txt in Russian; the README's examples are there too; its pictures
# exist, and the README links to it.
# Usage: guide_test.sh ROOT PROGRAMS_DIR LOCPATH TEXTDOMAINDIR WORK_DIR
set -uo pipefail
root=$1 programs=$2
export LOCPATH=$3 TEXTDOMAINDIR=$4
work=$5
guide=$root/docs/guide.ru.md
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
listed=$(for program in sostav-cli sostav-balda sostav-guess sostav-erudit; do "$programs/$program" --help; done | options)
named=$(options < "$guide")
unnamed=$(comm -23 <(echo "$listed") <(echo "$named"))
[[ -z $unnamed ]] || fail "the guide does not name these options of --help: $(echo $unnamed)"
unknown=$(comm -13 <(echo "$listed") <(echo "$named"))
[[ -z $unknown ]] || fail "the guide names options that --help does not list: $(echo $unknown)"

# The examples, as files of commands and of what each printed.
rm -rf "$work" && mkdir -p "$work" && cp "$SOSTAV_DICTIONARY_DIR/Word.txt" "$work/" || exit 1
awk -v dir="$work" '
  /^```/ { inside = !inside; if (!inside) out = ""; next }
  inside && /^\$ / { n++; out = sprintf("%s/%02d", dir, n); print substr($0, 3) > (out ".command"); printf "" > (out ".shown"); next }
  inside && out != "" { print > (out ".shown") }' "$guide"
examples=0
for command in "$work"/*.command; do
  [[ -e $command ]] || { fail "the guide has no examples"; break; }
  line=$(cat "$command")
  shown=${command%.command}.shown
  if [[ $line =~ ^cat\ ([^ ]+)$ ]]; then
    cp "$shown" "$work/${BASH_REMATCH[1]}"
    continue
  fi
  [[ $line =~ ^sostav-(cli|balda|guess|erudit)\  ]] || { fail "an example runs no program of sostav: $line"; continue; }
  printed=$(cd "$work" && PATH=$programs:$PATH env -u LANGUAGE LC_ALL=ru_RU.UTF-8 bash -c "$line" 2>&1)
  [[ $printed == "$(cat "$shown")" ]] || fail "\$ $line printed:
$printed"
  examples=$((examples + 1))
done

# The README's examples for players, each there in Russian as well.
while IFS= read -r line; do
  grep -qxF -- "$line" "$guide" || fail "the guide lacks the README's example: $line"
done < <(grep '^\$ sostav-' "$root/README.md")

for picture in $(sed -n 's/^!\[[^]]*\](\([^)]*\))$/\1/p' "$guide"); do
  [[ -s $root/docs/$picture ]] || fail "the guide shows a picture that is not there: $picture"
done
grep -qF '(docs/guide.ru.md)' "$root/README.md" || fail "the README does not link to docs/guide.ru.md"

[[ $failures -eq 0 ]] && echo "the guide names every option, and its $examples examples print what it shows"
exit $((failures > 0))
