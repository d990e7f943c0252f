#!/usr/bin/env bash
# End-to-end check of the living room's book-shelf puzzle in the game binary under a
# private Xvfb server, at drawing scale 2, restored from a fixture save: the title
# (through the test-only PL_START_SCENE) offers Continue, whose automatic slot holds a
# game in the living room with the uncle's note read. A click on the bookcase starts
# its cut-scene, a click closes the line and the close-up follows; clicks on the
# Grimoire, the Heart and the Meaning of Death lift the three books (each grows over
# its place on the shelf) and solve the puzzle. The screenshot of the lifted books is
# kept as $work/lifted.png.
#
# Usage: book_shelf.sh <pale_lantern binary> <close_window tool> <fixture store>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
fixture=$(readlink -f "$3")
title="Pale Lantern PREVIEW"
label="book shelf"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$work/store"
cp "$fixture" "$work/store/mySave.sol"
export PL_STORAGE_DIR="$work/store"

scale=2
click_stage() { click_at "$(($1 * scale))" "$(($2 * scale))"; }
# The colour of a stage pixel of a shot as "r g b".
pixel() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$(($2 * scale)),$(($3 * scale))}.r)] %[fx:int(255*p{$(($2 * scale)),$(($3 * scale))}.g)] %[fx:int(255*p{$(($2 * scale)),$(($3 * scale))}.b)]" info:
}

# The three books of the answer: their regions' top-left corners on the stage (24 by 44).
books=("357 20" "87 70" "60 120")

start_xvfb $((480 * scale))x$((270 * scale))
start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42

# The title: clicks until its house has risen and Continue leads to the load prompt,
# then the automatic slot's box loads the living room.
continue_opens_prompt() {
  click_stage 120 174
  click_stage 220 145
  has_trace "^Switching to scene 111\$"
}
wait_until 120 "the title's Continue and the automatic slot did not load the game" continue_opens_prompt
wait_presented 22 180

# The bookcase, once the room has taken the pointer: its cut-scene line, then a click
# (outside the pause corner) closes it and the close-up follows.
to_close_up() {
  click_stage 105 84
  wait_frames 60
  click_stage 240 250
  has_trace "^Switching to scene 48\$"
}
wait_until 120 "the bookcase did not lead to the close-up" to_close_up
wait_presented 20 180
wait_still 0 0 $((480 * scale)) $((270 * scale))
mv "$work/second.png" "$work/shelf.png"

# Just above each book lies the shelf between the rows; a lifted book grows over it.
for book in "${books[@]}"; do
  read -r x y <<<"$book"
  click_stage $((x + 12)) $((y + 22))
done
lifted() {
  wait_still 0 0 $((480 * scale)) $((270 * scale))
  mv "$work/second.png" "$work/lifted.png"
  local book x y
  for book in "${books[@]}"; do
    read -r x y <<<"$book"
    [ "$(pixel lifted $((x + 12)) $((y - 3)))" = "$(pixel shelf $((x + 12)) $((y + 22)))" ] || return 1
    [ "$(pixel shelf $((x + 12)) $((y - 3)))" != "$(pixel shelf $((x + 12)) $((y + 22)))" ] || return 1
  done
}
wait_until 120 "the three books were not lifted over the shelf" lifted
"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (book shelf: the Grimoire, the Heart and the Meaning of Death lifted, $(pixel lifted 369 17) over the shelf)"
