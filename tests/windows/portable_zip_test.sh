#!/usr/bin/env bash
# The portable zip as a user unpacks it: exactly the programs, Word.txt
# and the licences, and the Russian messages in their folder, in one folder
# of its own; unpacked on the desktop of a user with a Cyrillic name,
# sostav-cli.exe started from another folder finds Word.txt beside itself
# and lists what the Linux sostav-cli lists.
# Usage: portable_zip_test.sh ZIP LINUX_CLI WORK_DIR
set -euo pipefail
zip=$(realpath "$1")
linux_cli=$(realpath "$2")
work=$(realpath -m "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
wine=$root/scripts/wine.sh
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

rm -rf "$work"
desktop="$work/Пользователь/Рабочий стол"
mkdir -p "$desktop" "$work/elsewhere"
folder=$(basename "$zip" .zip)
# The Windows build makes the windows: the zip must hold them.
expected=$(printf "$folder/%s\n" LICENSE.txt Word.txt copyright.txt sostav-cli.exe sostav.exe sostav-balda.exe \
  sostav-balda-window.exe sostav-erudit-window.exe sostav-guess.exe sostav-guess-window.exe sostav-erudit.exe \
  locale/ru/LC_MESSAGES/sostav.mo)
listed=$(unzip -Z1 "$zip" | LC_ALL=C sort)
[[ $listed == "$(LC_ALL=C sort <<< "$expected")" ]] || fail "the zip holds: $(tr '\n' ' ' <<< "$listed")"
unzip -q "$zip" -d "$desktop"
unpacked=$desktop/$folder

"$linux_cli" ПЕРПЕНДИКУЛЯРНОСТЬ "$unpacked/Word.txt" > "$work/linux-words"
(cd "$work/elsewhere" && "$wine" "$unpacked/sostav-cli.exe" ПЕРПЕНДИКУЛЯРНОСТЬ) | tr -d '\r' \
  > "$work/words" || fail "sostav-cli.exe from the zip: exit status $?"
if [[ -s $work/words ]] && cmp -s "$work/linux-words" "$work/words"; then
  echo "sostav-cli.exe from the zip lists $(wc -l < "$work/words") words with the Word.txt beside it"
else
  fail "sostav-cli.exe from the zip lists $(wc -l < "$work/words") words, the Linux sostav-cli $(wc -l < "$work/linux-words")"
fi

# sostav-guess.exe likewise, with the Linux sostav-guess built beside sostav-cli.
"$(dirname "$linux_cli")/sostav-guess" --words="$unpacked/Word.txt" --list КАТЕР:-*--+ > "$work/linux-advice"
(cd "$work/elsewhere" && "$wine" "$unpacked/sostav-guess.exe" --list КАТЕР:-*--+) | tr -d '\r' \
  > "$work/advice" || fail "sostav-guess.exe from the zip: exit status $?"
if [[ -s $work/advice ]] && cmp -s "$work/linux-advice" "$work/advice"; then
  echo "sostav-guess.exe from the zip leaves $(wc -l < "$work/advice") words with the Word.txt beside it"
else
  fail "sostav-guess.exe from the zip leaves $(wc -l < "$work/advice") words, the Linux sostav-guess $(wc -l < "$work/linux-advice")"
fi
exit $failed
