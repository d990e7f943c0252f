#!/usr/bin/env bash
# End-to-end check of the utility room's code lock in the game binary: a save store
# whose automatic slot holds a game in the utility room (the washing machine moved, the
# journal's page 05 read, the lock at 000000) is loaded from the title as a player loads
# it (Continue, then the automatic slot's box). In the room a click on the trapdoor
# opens the lock's close-up; clicks on its digit buttons set the combination 290200
# (digit 1 up twice, digit 2 down once, digit 4 up twice). The lock opens: once its
# close-up has gone, a click on the trapdoor leads down through the loading scene 48,
# which only an unlocked trapdoor does.
#
# Usage: trapdoor_lock.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="trapdoor lock"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
# The fixture save in the store's text format: Current_Scene, the automatic slot's map
# and its lock digits.
printf '%s' 'oy13:Current_Sceney12:Scene_Closety9:SaveSlot0by13:Current_Sceney12:Scene_Closet' \
  'y20:WashingMachine_Movedty18:JournalPage05_Readty8:Can_Savety8:SaveDatey25:2026-12-13%2010%3A00%3A00h' \
  'y17:SaveSlot0LockListazzzzzzhg' >"$PL_STORAGE_DIR/mySave.sol"

scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

# The close-up's first up button (at (86, 60), 24 by 16: a light grey button with its
# white arrow, where the room's wall is darker) shows.
close_up_shows() {
  shot close_up
  colour close_up 90 63 16 10 | awk '{ exit !($1 > 115 && $2 > 120 && $3 > 120) }'
}

# ---- The title: Continue, then the automatic slot -----------------------------------------
start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42
load_automatic_slot
wait_presented 47 180

# ---- The room: the trapdoor's close-up and the digits --------------------------------------
wait_still $((150 * scale)) $((100 * scale)) $((110 * scale)) $((80 * scale))
opened() {
  click_stage 205 145  # the trapdoor
  close_up_shows
}
wait_until 60 "the trapdoor's close-up did not open" opened
click_stage 98 68    # digit 1 up
click_stage 98 68    # digit 1 up
click_stage 148 176  # digit 2 down
click_stage 247 68   # digit 4 up
click_stage 247 68   # digit 4 up

# The lock opens: the close-up goes after 4.5 s of game time and the room answers again
# a second later; from then on the trapdoor leads down.
gone_down() {
  click_stage 205 145
  has_trace "^Switching to scene 48\$"
}
wait_until 120 "the trapdoor did not lead down after the combination was set" gone_down
"$close_window" "$window"
wait_game
echo "ok (trapdoor lock: opened with the combination from the digit buttons, then down through scene 48)"
