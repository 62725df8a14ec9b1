#!/usr/bin/env bash
# Whether a window shows on the screen: the screen's pixels inside the window
# (xwd of the root window, not of the window itself, which can hold a picture
# the screen does not show) and how many of them are not black. Prints the
# count; fails when fewer than half are drawn. With OUT_PNG, keeps the picture.
# Usage: window_picture.sh WINDOW_TITLE [OUT_PNG]   (on $DISPLAY)
set -euo pipefail
title=$1
out=${2:-}

window=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
[[ -n "$window" ]] || { echo "no visible window titled $title" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
picture=$(mktemp)
trap 'rm -f "$picture"' EXIT
xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut "$X" "$Y" "$WIDTH" "$HEIGHT" >"$picture"
[[ -z "$out" ]] || pnmtopng "$picture" >"$out"
# One grey value per pixel, in plain text after the three header values.
drawn=$(ppmtopgm "$picture" | pnmtoplainpnm | awk 'NR > 1 { for (i = 1; i <= NF; ++i) if (++n > 3 && $i > 0) ++d }
  END { print d + 0 }')
total=$((WIDTH * HEIGHT))
echo "$title: $drawn of $total pixels drawn"
((drawn * 2 >= total))
