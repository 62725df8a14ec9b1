# shellcheck shell=bash disable=SC2034 # linux, windows and wine: for the sourcing test
# The start of each differential test of a Windows program: the two programs
# by absolute paths, an empty work folder (with an empty dir/ in it) to run
# in, and the dictionaries named, made at set-up when missing, linked there.
# Sets linux, windows, work, root and wine.
# Usage: . differential_prologue.sh LINUX_PROGRAM WINDOWS_PROGRAM WORK_DIR [DICTIONARY...]
linux=$(realpath "$1")
windows=$(realpath "$2")
work=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wine=$root/scripts/wine.sh

rm -rf "$work"
mkdir -p "$work/dir"
cd "$work" || exit
for dictionary in "${@:4}"; do
  [[ -f "$root/$dictionary" ]] || "$root/scripts/make-dictionary.sh" "$root" "$dictionary"
  ln -s "$root/$dictionary" "$dictionary"
done
