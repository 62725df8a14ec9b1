#!/usr/bin/env bash
# Puts the dictionaries to install in DIR, readable by every user: made by
# scripts/make-dictionary.sh in FROM (at once when they are up to date
# there), and copied.
# Usage: packaging/make-dictionaries.sh FROM DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
from=$1
dir=$2
mkdir -p "$from" "$dir"
"$root/scripts/make-dictionary.sh" "$from"
[[ -f $from/Word.txt ]] || { echo "scripts/make-dictionary.sh made no $from/Word.txt" >&2; exit 1; }
rm -f "$dir"/Word*.txt
cp "$from"/Word*.txt "$dir/"
chmod 0644 "$dir"/Word*.txt
