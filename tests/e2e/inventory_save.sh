#!/usr/bin/env bash
# End-to-end check of the inventory and a manual save: the real game binary under a
# private Xvfb server, started in the sample inventory room (scene 9834, through the
# test-only PL_START_SCENE) at drawing scale 2, with its saves in a folder of its own.
# A click on the hammer lying in the room puts its icon (a tan item tile) on the
# first slot of the inventory page; S saves into slot 1. After the game is closed and
# started again the page is empty until L restores slot 1, and then the hammer's icon is
# back on its slot.
#
# Usage: inventory_save.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="inventory and save"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$work/store"
export PL_STORAGE_DIR="$work/store"

# The colour of a pixel of a shot as "r g b".
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
scale=2
# Whether the first inventory slot (the icon at (80, 238), 28 by 28 scene pixels) shows
# the warm tan of an item's tile (read near its lower left corner, clear of its label),
# where the empty slot shows the bar's dark brown.
slot_x=$((85 * scale)) slot_y=$((261 * scale))
slot_shows_hammer() { pixel "$1" "$slot_x" "$slot_y" | awk '{ exit !($1 > 120 && $2 > 105 && $3 < $1 - 25) }'; }
# Takes the shot again until the first slot shows the hammer (a loaded machine may take
# a while to run the pickup or the restore).
shot_shows_hammer() { shot "$1" && slot_shows_hammer "$1"; }

# Starts the game in the room and waits until the room is past its fade-in (the
# inventory page's first slot at rest).
run_room() {
  start_game env PL_START_SCENE=9834 "$binary"
  wait_window "$title"
  wait_presented 9834
  wait_still $((85 * scale)) $((242 * scale)) $((20 * scale)) $((20 * scale))
}

close_game() {
  "$close_window" "$window"
  wait_game
  [ "$rc" = 0 ] || fail "exit code $rc after closing the window"
}

start_xvfb $((480 * scale))x$((270 * scale))

# First run: pick the hammer up (at (220, 120), 24 by 24) and save into slot 1.
run_room
shot empty
slot_shows_hammer empty && fail "the first slot shows the hammer before it was picked up"
click_at $((232 * scale)) $((132 * scale))
wait_until 60 "no hammer icon on the first slot after the pickup" shot_shows_hammer picked
xdotool key s
wait_until 60 "the save store does not hold the hammer after S" grep -qs "Hammer" "$work/store/mySave.sol"
close_game

# Second run: the page is empty until slot 1 is restored.
run_room
shot fresh
slot_shows_hammer fresh && fail "the first slot shows the hammer before the slot was restored"
xdotool key l
wait_until 60 "no hammer icon on the first slot after restoring slot 1" shot_shows_hammer restored
close_game
echo "ok (inventory and save: hammer $(pixel picked "$slot_x" "$slot_y"), restored $(pixel restored "$slot_x" "$slot_y"))"
