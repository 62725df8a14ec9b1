#!/usr/bin/env bash
# A picture of the window titled TITLE on $DISPLAY, with its frame, to
# OUT_PNG; fails when fewer than half of the window's own pixels (inside the
# frame) are drawn, that is, not black.
#
# The frame is what the screen shows. The inside is taken from the screen
# too, or with --own from the window's own X window (xwd -id): under Wine on
# Xvfb an owned window that lies wholly inside its owner, the settings
# window, shows black on the screen, while its X window is on top of the
# stacking order and holds the picture the program drew. That is Wine's X11
# driver: the program only shows the window (ShowWindow) and paints it when
# asked (WM_PAINT), as the main window, which shows on the screen.
# Usage: window_picture.sh [--own] TITLE OUT_PNG
set -euo pipefail
own=false
if [[ ${1:-} == --own ]]; then
  own=true
  shift
fi
title=$1
out=$2

window=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
[[ -n $window ]] || { echo "no window titled $title on the display" >&2; exit 1; }
# x y width height of an X window, on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# The frame: the window manager's window the program's is in, if any.
frame=$window
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
while parent=$(xwininfo -tree -id "$frame" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
  [[ -n $parent && $parent != "$root" ]]; do
  frame=$parent
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r x y width height < <(geometry "$frame")
read -r inner_x inner_y inner_width inner_height < <(geometry "$window")
screen=$work/screen.ppm
xwd -silent -root | xwdtopnm 2> /dev/null > "$screen"
inside=$work/inside.ppm
if $own; then
  xwd -silent -id "$window" | xwdtopnm 2> /dev/null > "$inside"
else
  pnmcut -left "$inner_x" -top "$inner_y" -width "$inner_width" -height "$inner_height" "$screen" > "$inside"
fi
pnmcut -left "$x" -top "$y" -width "$width" -height "$height" "$screen" |
  pnmpaste "$inside" $((inner_x - x)) $((inner_y - y)) | pnmtopng > "$out"

# One grey value per pixel, in plain text after the three header values.
drawn=$(ppmtopgm "$inside" | pnmtoplainpnm | awk 'NR > 1 { for (i = 1; i <= NF; ++i) if (++n > 3 && $i > 0) ++d }
  END { print d + 0 }')
total=$((inner_width * inner_height))
echo "$title: $drawn of $total pixels drawn"
((drawn * 2 >= total))
