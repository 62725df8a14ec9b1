#!/bin/sh
# The translations kept whole: po/sostav.pot as xgettext makes it from the
# sources today, and every one of its messages translated in each
# po/LANGUAGE.po, none fuzzy. Names each message that lacks its translation.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
mkdir -p "$work"
. "$root/po/sources.sh"
. "$root/po/xgettext.sh"
sostav_xgettext "$root" "$work/sostav.pot"

status=0
if ! diff -u "$root/po/sostav.pot" "$work/sostav.pot" >"$work/pot.diff"; then
  echo "po/sostav.pot is not what the sources mark (scripts/update-translations.sh makes it anew):"
  cat "$work/pot.diff"
  status=1
fi
for po in "$root"/po/*.po; do
  language=$(basename "$po" .po)
  msgfmt --check --output-file=/dev/null "$po"
  # The translations of today's messages, whatever po/sostav.pot says.
  msgmerge --quiet --no-fuzzy-matching --output-file="$work/$language.po" "$po" "$work/sostav.pot"
  for kind in untranslated only-fuzzy; do
    # Without its header, the first paragraph.
    entries=$(msgattrib --$kind --no-obsolete --no-wrap "$work/$language.po" | sed '1,/^$/d')
    if [ -n "$entries" ]; then
      echo "po/$language.po lacks these translations ($kind):"
      echo "$entries"
      status=1
    fi
  done
done
exit $status
