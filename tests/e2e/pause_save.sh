#!/usr/bin/env bash
# End-to-end check of the pause and save menus: the real game binary under a private
# Xvfb server, started in the sample pause room (scene 9836, through the test-only
# PL_START_SCENE) at drawing scale 2, with its saves in a folder of its own.
# Escape brings the pause menu over the room; its save button opens the slot list. A
# click on the free slot 1 saves at once; opened again, the list shows that save in
# slot 1's row. A second click on slot 1 asks first, and the yes button overwrites the
# slot: the store holds the new save and the row shows it.
#
# Usage: pause_save.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="pause and save"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$work/store"
export PL_STORAGE_DIR="$work/store"
store="$work/store/mySave.sol"

scale=2
# Stage points: the save button (type 92 at (165, 82), 150 by 30), slot 1's
# box (type 773 at (47, 63), 440 by 36) and the yes button (type 433 at (180, 130),
# 40 by 16). Menu buttons take a press and a release in different steps: click_at holds
# the button over some frames.
save_button() { click_at $((240 * scale)) $((97 * scale)); }
slot1() { click_at $((267 * scale)) $((81 * scale)); }
yes_button() { click_at $((200 * scale)) $((138 * scale)); }

# The pixels that differ between two shots in a box of the screen (x, y, w, h), as a
# whole number.
differ() {
  cp "$work/$1.png" "$work/first.png"
  cp "$work/$2.png" "$work/second.png"
  changed "$3" "$4" "$5" "$6"
}
# Slot 1's row (stage 47..475 by 63..99).
row_changed() { differ "$1" "$2" $((47 * scale)) $((63 * scale)) $((428 * scale)) $((36 * scale)); }

# Waits until the whole screen is at rest (a menu done opening) and keeps it as the
# shot of the given name.
at_rest() {
  wait_still 0 0 $((480 * scale)) $((270 * scale))
  mv "$work/second.png" "$work/$1.png"
}

start_xvfb $((480 * scale))x$((270 * scale))
start_game env PL_START_SCENE=9836 "$binary"
wait_window "$title"
wait_presented 9836
at_rest room

xdotool key Escape
# The screen between the room and the list: the pause menu over the room.
menu_shown() {
  shot paused
  moved=$(differ room paused $((50 * scale)) 0 $((380 * scale)) $((270 * scale)))
  [ "$moved" -gt $((3000 * scale * scale)) ]
}
wait_until 60 "Escape did not bring the pause menu" menu_shown
at_rest paused

save_button
list_open() { shot list_empty; [ "$(row_changed paused list_empty)" -gt $((300 * scale * scale)) ]; }
wait_until 60 "the save button did not open the slot list" list_open
at_rest list_empty
[ -e "$store" ] && fail "a store exists before any save"
slot1
# The store is written whole: it holds the save date once it is complete.
saved() { grep -qs "SaveDate" "$store"; }
wait_until 60 "no save store with a save date after a click on the free slot 1" saved
cp "$store" "$work/first_save.sol"
saved_at=$(date +%s)

# The next save falls in a later second of the clock.
later_second() { [ "$(date +%s)" -gt "$saved_at" ]; }
wait_until 10 "the clock did not move on" later_second
save_button
row_drawn() { shot list_saved; drawn=$(row_changed list_empty list_saved); [ "$drawn" -gt $((12 * scale * scale)) ]; }
wait_until 60 "slot 1's row does not show the save" row_drawn
at_rest list_saved

slot1
asks() {
  shot prompt
  asked=$(differ list_saved prompt 0 0 $((480 * scale)) $((270 * scale)))
  [ "$asked" -gt $((12 * scale * scale)) ]
}
wait_until 60 "a click on the occupied slot 1 did not ask" asks
at_rest prompt  # the question's opening settles
cmp -s "$store" "$work/first_save.sol" || fail "the occupied slot was written before the question was answered"
yes_button
overwritten() { ! cmp -s "$store" "$work/first_save.sol" && grep -qs "SaveDate" "$store"; }
wait_until 60 "the yes button did not overwrite slot 1" overwritten
wait_frames 6

save_button
row_redrawn() { shot list_overwritten; redrawn=$(row_changed list_saved list_overwritten); [ "$redrawn" -gt 20 ]; }
wait_until 60 "slot 1's row does not show the new save" row_redrawn

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (pause and save: menu $moved px, list $(row_changed paused list_empty) px, first save $drawn px, question $asked px, overwrite $redrawn px)"
