#!/usr/bin/env bash
# End-to-end check of the custom cursor and a dialog line: the real game binary under a
# private Xvfb server, started in the sample room (scene 9830, through the test-only
# PL_START_SCENE) at drawing scale 2. The cursor's image (12 by 12 scene pixels, one
# colour) is drawn with its corner at the pointer wherever xdotool moves it; a click
# shows the room's line on the dialog panel, and about five seconds later the line and
# its panel are gone.
#
# Usage: dialog_cursor.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="dialog and cursor"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The colour of a pixel of a shot as "r g b".
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
# Whether a pixel of a shot is the cursor's colour (224, 64, 32).
is_cursor() { pixel "$1" "$2" "$3" | awk '{ exit !($1 > 200 && $2 > 40 && $2 < 90 && $3 < 60) }'; }
# The number of light pixels (text) in a box of a shot.
light_pixels() {
  convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 70% -format "%[fx:int(mean*w*h)]" info:
}

# The panel lies at (49.25, 181) in scene pixels, 380 by 60; the line at y 202.
scale=2
panel_box="$((49 * scale)) $((181 * scale)) $((380 * scale)) $((60 * scale))"
text_box="$((50 * scale)) $((200 * scale)) $((380 * scale)) $((10 * scale))"

start_xvfb $((480 * scale))x$((270 * scale))
start_game env PL_START_SCENE=9830 "$binary"
wait_window "$title"
wait_presented 9830
# Past the room's fade-in: the room's film grain moves a few specks every frame.
# shellcheck disable=SC2086
wait_still $panel_box $((120 * scale * scale))

# The cursor follows the pointer: its corner at the pointer, 12 scene pixels across.
half=$((6 * scale))
for spot in "200 100" "75 225"; do
  read -r x y <<<"$spot"
  x=$((x * scale)) y=$((y * scale))
  move_pointer "$x" "$y"
  cursor_there() { shot cursor && is_cursor cursor $((x + half)) $((y + half)); }
  wait_until 60 "no cursor at ($x, $y)" cursor_there
  is_cursor cursor $((x - half)) $((y - half)) && fail "the cursor is drawn above and left of the pointer at ($x, $y)"
done
mv "$work/cursor.png" "$work/first.png"

before=$(light_pixels first $text_box)
# Whether the shot "second" shows the panel with a line on it.
line_shown() {
  # shellcheck disable=SC2086
  panel_changed=$(changed $panel_box)
  # shellcheck disable=SC2086
  text=$(light_pixels second $text_box)
  awk -v n="$panel_changed" -v t="$text" -v b="$before" -v s="$scale" \
    'BEGIN { exit !(n > 6000 * s * s && t > b + 12 * s * s) }'
}
shows_line() { shot second && line_shown; }
panel_changed=0
text=0
clicked=$(now_us)
xdotool mousedown 1
wait_frames 3
xdotool mouseup 1
wait_until 60 "no line on a dialog panel after the click" shows_line
shown="$panel_changed pixels, line $text light pixels"

# The line lasts five seconds of the game's time, which never runs ahead of the clock:
# a shot finished within 4.5 s of the click still shows it (a slower machine may be past
# that already); some time later the line and its panel are gone.
until awk -v s="$(seconds_since "$clicked")" 'BEGIN { exit !(s >= 3) }'; do sleep 0.05; done
shot second
if awk -v s="$(seconds_since "$clicked")" 'BEGIN { exit !(s < 4.5) }'; then
  line_shown || fail "the line went before its time ($panel_changed pixels changed, $text light pixels)"
fi
left=0
panel_gone() {
  shot second
  # shellcheck disable=SC2086
  left=$(changed $panel_box)
  awk -v n="$left" -v s="$scale" 'BEGIN { exit !(n < 120 * s * s) }'
}
wait_until 60 "the panel is still there after the line ran out" panel_gone

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (dialog and cursor: panel $shown, $left left after it)"
