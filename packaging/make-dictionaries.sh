#!/usr/bin/env bash
# Makes the dictionaries to install in DIR with scripts/make-dictionary.sh,
# readable by every user.
# Usage: packaging/make-dictionaries.sh DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
mkdir -p "$dir"
"$root/scripts/make-dictionary.sh" "$dir"
[[ -f $dir/Word.txt ]] || { echo "scripts/make-dictionary.sh made no $dir/Word.txt" >&2; exit 1; }
chmod 0644 "$dir"/Word*.txt
