#!/usr/bin/env bash
# End-to-end check of the pause menu in a room of the game, in the game binary under a
# private Xvfb server at drawing scale 2, restored from a saved game: a fixture store
# holds the automatic slot in the room, which the title's Continue loads as a player
# does; its load list shows slot 1 empty.
#   hall    the main hall ("Scene_Hall01", scene 21)
#   stairs  the stairs corridor ("Scene_Corridor1", scene 27)
# In the room, Escape brings the pause menu over the room and takes it away again; the
# pause button at the bar's right end brings it again. Its save button opens the slot
# list, and a click on the free slot 1 saves the room there (the store's SaveSlot1 holds
# the room). The quit button leads back to the title, whose load list now shows the save
# in slot 1's row while slot 2's row stays empty.
#
# Usage: room_pause.sh <hall|stairs> <pale_lantern binary> <close_window tool>
#                      <save_fixture tool> <store_value tool>
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
save_fixture=$(readlink -f "$4")
store_value=$(readlink -f "$5")
title="Pale Lantern PREVIEW"
label="room pause $scenario"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"

case "$scenario" in
  hall) scene=21 room=Scene_Hall01 ;;
  stairs) scene=27 room=Scene_Corridor1 ;;
  *) fail "no scenario $scenario" ;;
esac

scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# Stage boxes (x, y, w, h): the pause panel (type 75 at (50, 0), 380 by 200) without its
# left 40 pixels, where the "Saved" notice of the room's entry stands over the room's top
# left corner until it fades (whether a shot of the room holds it depends on the
# machine's speed); in the title's load list, the texts of slots 1 and 2 (their boxes at (30, 162) and (30, 192))
# and the delete button that only a slot holding a game has (type 937 at (426, 162)).
panel_box="$((90 * scale)) 0 $((340 * scale)) $((200 * scale))"
slot1_texts="$((30 * scale)) $((162 * scale)) $((390 * scale)) $((24 * scale))"
slot2_texts="$((30 * scale)) $((192 * scale)) $((390 * scale)) $((24 * scale))"
slot1_delete="$((426 * scale)) $((162 * scale)) $((24 * scale)) $((24 * scale))"

# The pixels that differ between two kept shots inside a box of the screen.
differ() {
  cp "$work/$1.png" "$work/first.png"
  cp "$work/$2.png" "$work/second.png"
  shift 2
  # shellcheck disable=SC2068
  changed $@
}

# Waits until the whole screen is at rest and keeps it as the shot of the given name.
at_rest() {
  wait_still 0 0 $((480 * scale)) $((270 * scale))
  mv "$work/second.png" "$work/$1.png"
}

# Whether the pause menu stands over the room (its panel covers the room's top), or is
# gone again.
moved=0
menu_over_room() {
  shot now
  # shellcheck disable=SC2086
  moved=$(differ room now $panel_box)
  [ "$moved" -gt $((3000 * scale * scale)) ]
}
menu_gone() {
  shot now
  # shellcheck disable=SC2086
  moved=$(differ room now $panel_box)
  [ "$moved" -lt $((300 * scale * scale)) ]
}

# The title's load list from Continue, at rest with the pointer above it (so that no
# row shows the pointer's hover), kept as the shot of the given name.
open_load_list() {
  skip_title_rise
  click_stage 120 174 # Continue
  move_pointer $((240 * scale)) $((20 * scale))
  wait_frames 4
  at_rest "$1"
}

# The saved game: the automatic slot in the room, with its visions seen, and
# Current_Scene at the store's top level as every save of the game holds it.
"$save_fixture" "$PL_STORAGE_DIR" Current_Scene=$room SaveSlot0.Current_Scene=$room SaveSlot0.Can_Save=true \
  SaveSlot0.Can_Move=true SaveSlot0.VisionIntro=2 || fail "the fixture store was not written"
"$store_value" "$PL_STORAGE_DIR" SaveSlot1.SaveDate >/dev/null && fail "slot 1 holds a save before the check"

start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42
open_load_list list_before
loaded() {
  click_stage 250 150 # the automatic slot's box
  has_trace "^Switching to scene 111\$"
}
wait_until 120 "the automatic slot was not loaded" loaded
wait_trace "^Switching to scene $scene\$" 120
wait_presented $scene
at_rest room

# Escape: the menu comes and goes.
xdotool key Escape
wait_until 60 "Escape did not bring the pause menu" menu_over_room
by_escape=$moved
at_rest paused
xdotool key Escape
wait_until 60 "Escape again did not take the pause menu away" menu_gone

# The pause button at the bar's right end (type 307 at (430, 220), 40 by 40).
click_stage 450 240
wait_until 60 "the pause button did not bring the pause menu" menu_over_room
by_button=$moved
at_rest paused

# The save button (type 92 at (165, 87), 150 by 30) opens the slot list; slot 1's box
# (type 773 at (47, 63)) saves there at once.
click_stage 240 97
list_open() {
  shot list
  # shellcheck disable=SC2086
  [ "$(differ paused list $panel_box)" -gt $((300 * scale * scale)) ]
}
wait_until 60 "the save button did not open the slot list" list_open
at_rest list
click_stage 267 81
saved_here() { [ "$("$store_value" "$PL_STORAGE_DIR" SaveSlot1.Current_Scene 2>/dev/null)" = "$room" ]; }
wait_until 60 "slot 1 of the store does not hold $room after the click on it" saved_here
"$store_value" "$PL_STORAGE_DIR" SaveSlot1.SaveDate >/dev/null || fail "slot 1's save has no date"

# The quit button (type 94 at (166, 137), 148 by 30) leads back to the title.
wait_frames 6
click_stage 240 152
back_at_title() { [ "$(messages | grep -c '^Presented first frame of scene 42$')" -ge 2 ]; }
wait_until 120 "the quit button did not lead back to the title" back_at_title
open_load_list list_after
# shellcheck disable=SC2086
row1=$(differ list_before list_after $slot1_texts)
# shellcheck disable=SC2086
delete1=$(differ list_before list_after $slot1_delete)
# shellcheck disable=SC2086
row2=$(differ list_before list_after $slot2_texts)
[ "$row1" -gt $((100 * scale * scale)) ] || fail "the title's load list does not show the save in slot 1 ($row1 pixels changed)"
[ "$delete1" -gt $((200 * scale * scale)) ] || fail "slot 1 has no delete button in the load list ($delete1 pixels changed)"
[ "$row2" -lt $((20 * scale * scale)) ] || fail "slot 2's row changed too ($row2 pixels)"
[ -z "${PL_E2E_KEEP:-}" ] || cp "$work/list_before.png" "$work/list_after.png" "$PL_E2E_KEEP/"

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (room pause $scenario: Escape $by_escape px, pause button $by_button px, saved in slot 1, load list row $row1 px, delete button $delete1 px, slot 2 $row2 px)"
