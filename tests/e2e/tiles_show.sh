#!/usr/bin/env bash
# End-to-end check of tiles: the real binary under a private Xvfb server, started in
# the sample game's tiled room (scene 9810, through the test-only PL_START_SCENE) at
# 1920 by 1080 (drawing scale 4). The screenshot shows the room's tiles in the colours
# of their art: the solid floor along the bottom, the autotiled wall along the top, a
# block of wall with its rim on the block's outer corner only; and later screenshots
# differ from the first where the animated candles stand, and nowhere on the floor.
#
# Usage: tiles_show.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="tiles show"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# The mean colour of a box of scene pixels (x, y, w, h; 4 screen pixels each) as
# "r g b", 0 to 255.
colour() {
  convert "$work/first.png" -crop "$(($3 * 4))x$(($4 * 4))+$(($1 * 4))+$(($2 * 4))" +repage -scale 1x1! \
    -format "%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]" info:
}
# Whether the colour "r g b" is within 12 of the expected one in each channel.
near_colour() {
  awk -v e="$1" -v g="$2" 'BEGIN { split(e, a, " "); split(g, b, " ");
    for (i = 1; i <= 3; i++) { d = a[i] - b[i]; if (d < -12 || d > 12) exit 1 } }'
}
# Fails unless the box's colour is near the expected "r g b".
expect_colour() {
  local what=$1 expected=$2 got
  got=$(colour "$3" "$4" "$5" "$6")
  near_colour "$expected" "$got" || fail "$what: colour $got where $expected was expected"
}

start_xvfb 1920x1080
start_game env PL_START_SCENE=9810 "$binary"
wait_window "$title"
wait_presented 9810
# The room has come out of its fade-in once the floor shows its colour and stays so.
floor_shows() {
  shot first
  near_colour "90 74 58" "$(colour 10 238 16 12)"
}
wait_until 60 "the floor never showed its colour" floor_shows
wait_still 0 896 256 128 20
mv "$work/second.png" "$work/first.png"

# The room tileset's art: tile colour 0x5A4A3A plus 0x101008 per tile id.
expect_colour "solid floor (plank, row 7)" "90 74 58" 10 238 16 12
expect_colour "worn plank (row 7, column 2)" "106 90 66" 74 238 16 12
expect_colour "autotiled wall (row 0)" "186 170 106" 262 8 20 12
expect_colour "block rim (outer corner of the block at column 5, row 3)" "232 224 200" 160 96 1 1
expect_colour "block inside (no rim between joined cells)" "186 170 106" 200 110 8 8
expect_colour "backdrop behind empty cells" "40 48 64" 360 150 8 8

# The candles' frames last 100 ms: a later shot catches the other frame. Only the candle
# of row 6, column 3 is shot, to poll often.
candle="128x128+384+768"
convert "$work/first.png" -crop "$candle" +repage "$work/candle_first.png"
candles=0
candle_changed() {
  import -window root -crop "$candle" +repage "$work/candle.png" 2>/dev/null || fail "no screenshot"
  candles=$({ compare -metric AE -fuzz 2% "$work/candle_first.png" "$work/candle.png" null: 2>&1 || true; } | awk '{ printf "%d", $1 }')
  [ "$candles" -gt 20 ]
}
wait_until 60 "the candle did not animate" candle_changed
shot second
still=$(changed 0 896 256 128)  # two planks of the floor
awk -v n="$still" 'BEGIN { exit !(n < 20) }' || fail "the floor changed ($still pixels)"

messages | grep -q "^Could not load scene" && fail "the room did not load"
messages | grep -q "^Tile file of scene" && fail "the room's tile file was not read cleanly: $(messages | grep '^Tile file')"

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (tiles show: floor, autotiled walls and the backdrop in place; $candles pixels of the candle changed)"
