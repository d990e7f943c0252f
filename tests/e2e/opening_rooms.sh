#!/usr/bin/env bash
# End-to-end check of a new game's first rooms in the real game binary, under a private
# Xvfb server at drawing scale 2, played as a player plays them: from the title (entered
# through the test-only PL_START_SCENE, with an empty save store) New Game leads to the
# first intro slide, its Skip button through the intro's loading scenes into the
# entrance hall (scene 31); the arrival's monologue shows its lines on the dialog panel
# and is read to its end by clicks, and a click on the dining-room door then leads
# straight into the dining room (scene 29). Screenshots of the slide, the hall with its
# monologue and the dining room differ from one another.
#
# Usage: opening_rooms.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="opening rooms"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

# The number of pixels that differ between two shots, over the whole screen or inside a
# box of screen pixels (x, y, w, h).
differ() {
  local crop=()
  [ $# -gt 2 ] && crop=(-crop "$5x$6+$3+$4" +repage)
  convert "$work/$1.png" "${crop[@]}" "$work/a.png"
  convert "$work/$2.png" "${crop[@]}" "$work/b.png"
  { compare -metric AE -fuzz 10% "$work/a.png" "$work/b.png" null: 2>&1 || true; } |
    awk '$1 ~ /^[0-9.e+]+$/ { printf "%d", $1; next } { print "not a count: " $0 }'
}
# Each scene's name stands in the top-left corner of the sample game's pictures.
label_box="0 0 $((120 * scale)) $((15 * scale))"

# The dialog panel lies at (49, 181), 380 by 60 stage pixels; its lines from y 195.
text_box="$((60 * scale)) $((192 * scale)) $((360 * scale)) $((30 * scale))"
# The panel's violet (47, 38, 52) covers most of its box above the inventory bar (from y
# 220 the bar stands in front of it) while it stands (the hall has only thin lines of it
# between its floorboards); the hall's own labels and frames show light pixels in the
# text box without it.
panel_pixels() { pixels_of "$1" "rgb(47,38,52)" 49 181 380 39; }
panel_stands() { [ "$(panel_pixels "$1")" -gt $((7000 * scale * scale)) ]; }
panel_gone() { [ "$(panel_pixels "$1")" -lt $((1000 * scale * scale)) ]; }

# ---- The title: its menu, then New Game ------------------------------------------------
start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42
skip_title_rise
click_stage 120 129 # New Game
wait_trace "^Switching to scene 43\$" 60
wait_presented 43

# ---- The first slide, left by its Skip button (it answers from 6 s on) -----------------
shot slide
skip_pressed() {
  click_stage 450 257
  has_trace "^Switching to scene 111\$"
}
wait_until 120 "the Skip button did not lead to the intro's loading scene" skip_pressed
wait_presented 31 180

# ---- The arrival: the monologue's first line shows on the dialog panel ----------------
hall_text=0
line_shows() {
  shot hall
  # shellcheck disable=SC2086
  hall_text=$(light_pixels hall $text_box)
  panel_stands hall && [ "$hall_text" -gt $((150 * scale * scale)) ]
}
wait_until 60 "the arrival's first line does not show ($hall_text light pixels)" line_shows
# Each click moves the monologue on when its line has stood for half a second: click
# until the shown line changes, four times; a fifth click closes the panel. The clicks
# fall where no hotspot of the hall lies.
for n in 1 2 3 4; do
  cp "$work/hall.png" "$work/first.png"
  line_changed() {
    click_stage 440 20
    shot second
    # shellcheck disable=SC2086
    [ "$(changed $text_box)" -gt $((40 * scale * scale)) ]
  }
  wait_until 60 "click $n did not move the monologue on" line_changed
  cp "$work/second.png" "$work/hall.png"
  [ "$n" = 1 ] && cp "$work/second.png" "$work/hall_line2.png"
done
panel_closed() {
  click_stage 440 20
  shot after
  panel_gone after
}
wait_until 60 "the fifth click did not close the monologue" panel_closed

# ---- The dining-room door: straight into the dining room -------------------------------
# Its hotspot lies right of the stairs (region 5 from (360, 70), 50 by 120).
door_opened() {
  click_stage 395 160
  has_trace "^Switching to scene 29\$"
}
wait_until 60 "the dining-room door did not lead to the dining room" door_opened
has_trace "^Switching to scene 107\$" && fail "the door took the loading road"
wait_presented 29
# The dining room's furniture and the aunt's greeting stand where the hall is bare.
dining_changed=0
dining_shows() {
  shot dining
  dining_changed=$(differ after dining)
  [ "$dining_changed" -gt $((10000 * scale * scale)) ]
}
wait_until 60 "the dining room does not show ($dining_changed pixels differ from the hall)" dining_shows
for pair in "slide after" "after dining"; do
  read -r a b <<<"$pair"
  # shellcheck disable=SC2086
  n=$(differ "$a" "$b" $label_box)
  [ "$n" -gt $((100 * scale * scale)) ] || fail "$b shows the scene name of $a ($n pixels differ)"
done

[ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/{menu,slide,hall_line2,after,dining}.png "$PL_E2E_KEEP"/
"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (first line $hall_text light pixels; the dining room differs from the hall in $dining_changed pixels)"
