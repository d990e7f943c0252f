#!/usr/bin/env bash
# End-to-end checks of the main hall in the game binary, restored from a saved game: a
# fixture store holds the automatic slot in "Scene_Hall01", which the title's Continue
# loads as a player does.
#   fireplace  the slot holds the wooden boards; the pointer over the fireplace shows its
#              label, the boards picked from the inventory and used on the fireplace fill
#              it, and the way back to the front-door side leaves the hall through the
#              loading scene for scene 25.
#   chase      the slot has the broken door found; the encounters' roll (every draw of
#              the random source fixed to 0 through PL_RANDOM, so the first roll succeeds
#              and the aunt comes through the broken door) starts the chase, the player
#              does nothing, and the game-over scene follows the kill.
#
# Usage: hall.sh <fireplace|chase> <pale_lantern binary> <close_window tool> <save_fixture tool>
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
save_fixture=$(readlink -f "$4")
title="Pale Lantern PREVIEW"
label="hall $scenario"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
# The stage drawn twice as large, on a screen of a quarter of the pixels.
scale=2
start_xvfb 960x540

move_stage() {
  move_pointer "$(($1 * scale))" "$(($2 * scale))"
  wait_frames 4
}

# The saved game: the automatic slot in the hall, with what the scenario needs, and
# Current_Scene at the store's top level as every save of the game holds it (the title
# offers Continue only with it).
hooks=()
case "$scenario" in
  fireplace) slot=(SaveSlot0.Hall_FireplaceState=0 Slot0Inv1+=WoodenBoards) ;;
  chase)
    slot=(SaveSlot0.Hall1_DoorBrokenFound=true SaveSlot0.WiresPuzzle_Solved=true SaveSlot0.Escaped_From_vero=true)
    hooks=(PL_RANDOM=0)
    ;;
  *) fail "no scenario $scenario" ;;
esac
"$save_fixture" "$PL_STORAGE_DIR" Current_Scene=Scene_Hall01 SaveSlot0.Current_Scene=Scene_Hall01 SaveSlot0.Can_Save=true \
  SaveSlot0.Can_Move=true "${slot[@]}" || fail "the fixture store was not written"

# The title, its rise skipped by clicks; Continue opens the slots, and the automatic
# slot's box loads the saved game, which the loading road takes to the hall.
start_game env PL_START_SCENE=42 "${hooks[@]}" "$binary"
wait_window "$title"
wait_presented 42
load_automatic_slot
wait_trace "^Switching to scene 21\$" 120
wait_presented 21

if [ "$scenario" = fireplace ]; then
  # The label under the pointer: none over the bare wall, "Fireplace" over the fireplace.
  # The label stands at the top of the stage's middle.
  label_box="$((180 * scale)) 0 $((120 * scale)) $((16 * scale))"
  wait_still 0 0 $((480 * scale)) $((200 * scale)) 200
  move_stage 300 20
  shot bare
  # shellcheck disable=SC2086
  bare=$(light_pixels bare $label_box)
  move_stage 65 175
  labelled=0
  shows_label() {
    shot hovered
    # shellcheck disable=SC2086
    labelled=$(light_pixels hovered $label_box)
    [ "$labelled" -gt $((bare + 40 * scale * scale)) ]
  }
  wait_until 30 "no label over the fireplace ($labelled light pixels, $bare without)" shows_label

  # The boards from the first inventory slot into the fireplace: its filling shows.
  shot empty
  click_stage 94 252
  click_stage 65 175
  filled() {
    cp "$work/empty.png" "$work/first.png"
    shot second
    # Left of the dialog box that the line opens below.
    [ "$(changed $((35 * scale)) $((170 * scale)) $((14 * scale)) $((30 * scale)))" -gt $((200 * scale * scale)) ]
  }
  wait_until 30 "the fireplace shows no wood after the boards were used" filled

  # The way back to the front-door side.
  click_stage 455 170
  wait_trace "^Switching to scene 107\$" 60
  wait_presented 25
  "$close_window" "$window"
  wait_game
  [ "$rc" = 0 ] || fail "exit code $rc after closing the window"
  echo "hall: the fireplace labelled ($labelled light pixels, $bare without), the wood put in, left for the front-door side"
else
  # The chase comes with the first roll, some seconds after entry; the player does
  # nothing until the kill's switch reaches the game-over scene.
  wait_presented 15 180
  has_trace "^Switching to scene (23|107)\$" && fail "the hall was left before the game over"
  shot over
  red=$(colour over 0 0 480 270 | awk '{ print $1 }')
  "$close_window" "$window"
  wait_game
  [ "$rc" = 0 ] || fail "exit code $rc after closing the window"
  echo "hall: the aunt's chase started, the player stayed, the game-over scene followed (red $red)"
fi
