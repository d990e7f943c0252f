#!/usr/bin/env bash
# End-to-end check of the west corridor's kid-room door in the game binary: a save store
# whose automatic slot holds a game in the west corridor with the handle fitted on the
# kid-room door and the protection glyph painted on the portrait is loaded from the
# title as a player loads it (Continue, then the automatic slot's box). In the corridor
# a click on the kid-room door leads through the loading scene 107 into the kid's room
# (scene 32), which the door does only with the handle fitted and the glyph painted.
#
# Usage: kid_room_door.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="kid room door"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
# The fixture save in the store's text format: Current_Scene and the automatic slot's map.
printf '%s' 'oy13:Current_Sceney15:Scene_Corridor2y9:SaveSlot0by13:Current_Sceney15:Scene_Corridor2' \
  'y16:KidRoom_Unlockedty19:PictureGhostBlockedty8:Can_Movety8:Can_Savet' \
  'y8:SaveDatey25:2026-12-13%2010%3A00%3A00hg' >"$PL_STORAGE_DIR/mySave.sol"

scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

# ---- The title: Continue, then the automatic slot -----------------------------------------
start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42
load_automatic_slot
wait_presented 24 180

# ---- The corridor: the kid-room door ------------------------------------------------------
wait_still $((120 * scale)) $((110 * scale)) $((60 * scale)) $((130 * scale))
entered() {
  click_stage 150 175  # the kid-room door
  has_trace "^Switching to scene 107\$"
}
wait_until 60 "the kid-room door did not open" entered
wait_presented 32 180
"$close_window" "$window"
wait_game
echo "ok (kid room door: the fitted handle and the glyph let the player into the kid's room)"
