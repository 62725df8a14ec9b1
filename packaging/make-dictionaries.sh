#!/usr/bin/env bash
# Makes the dictionaries to install in DIR with scripts/make-dictionary.sh,
# readable by every user.
# Usage: packaging/make-dictionaries.sh DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
make=$root/scripts/make-dictionary.sh
mkdir -p "$dir"
# make-dictionary.sh writes either every dictionary into a folder or
# Word.txt alone into a file; its usage line says which.
if grep -q 'make-dictionary\.sh \[DIR\]' "$make"; then
  "$make" "$dir"
else
  "$make" "$dir/Word.txt"
fi
[[ -f $dir/Word.txt ]] || { echo "$make made no $dir/Word.txt" >&2; exit 1; }
chmod 0644 "$dir"/Word*.txt
