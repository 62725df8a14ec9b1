#!/usr/bin/env bash
# scripts/dictionary-check.sh passes a dictionary that holds every noun of its
# lists and none of the non-nouns, and stops one that misses too many nouns or
# holds too many non-nouns, at the edges of its thresholds.
# Usage: check_catches_spoiled_lists.sh WORK_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/dictionary.sh"
work=$1
mkdir -p "$work"
check=$root/scripts/dictionary-check.sh
words() { grep -v -e '^#' -e '^[[:space:]]*$' "$root/tests/dictionary/$1" | sort -u; }
words nouns.txt > "$work/nouns"
words non-nouns.txt > "$work/non-nouns"
nouns=$(wc -l < "$work/nouns")
non_nouns=$(wc -l < "$work/non-nouns")

# expect STATUS NAME: runs the check on the dictionary $work/NAME.txt and
# compares its exit status.
expect() {
  local status=0
  "$check" "$work/$2.txt" > "$work/$2.log" 2>&1 || status=$?
  if [[ $status -ne $1 ]]; then
    echo "$2: exit status $status, expected $1" >&2
    cat "$work/$2.log" >&2
    exit 1
  fi
  echo "$2: exit status $status as expected"
}

# The words most that may go missing or leak: 3% of the nouns, 3% of the non-nouns.
may_miss=$((nouns * 3 / 100))
may_leak=$((non_nouns * 3 / 100))

to_cp1251_lines < "$work/nouns" > "$work/exact.txt"
expect 0 exact
tail -n +$((may_miss + 1)) "$work/nouns" | to_cp1251_lines > "$work/few-missing.txt"
expect 0 few-missing
tail -n +$((may_miss + 2)) "$work/nouns" | to_cp1251_lines > "$work/too-many-missing.txt"
expect 1 too-many-missing
cat "$work/nouns" <(head -n "$may_leak" "$work/non-nouns") | to_cp1251_lines > "$work/few-leaking.txt"
expect 0 few-leaking
cat "$work/nouns" <(head -n $((may_leak + 1)) "$work/non-nouns") | to_cp1251_lines > "$work/too-many-leaking.txt"
expect 1 too-many-leaking
# The dictionaries are in capitals: the same nouns in small letters are missing.
iconv -f UTF-8 -t WINDOWS-1251 "$work/nouns" | sed 's/$/\r/' > "$work/small-letters.txt"
expect 1 small-letters
