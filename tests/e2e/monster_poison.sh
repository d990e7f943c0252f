#!/usr/bin/env bash
# End-to-end check of the second living room's monster in the game binary: a save store
# whose automatic slot holds a game in the second living room (the player has escaped
# the aunt, the monster has not come yet, the poison is on the first inventory page) is
# loaded from the title as a player loads it (Continue, then the automatic slot's box).
# The monster arrives in its cut-scene; the player then picks the poison in the
# inventory and uses it on the monster, which dies: its remains (in a teal of their own)
# show at (303, 191) and its body has moved and changed, and the game has not gone to
# the game-over scene. Screenshots are taken before the arrival and after the death.
#
# Usage: monster_poison.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="monster poison"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
# The fixture save in the store's text format: Current_Scene, the automatic slot's map
# and its first inventory page.
printf '%s' 'oy13:Current_Sceney17:Scene_Livingroom2y9:SaveSlot0by13:Current_Sceney17:Scene_Livingroom2' \
  'y17:Escaped_From_verot' 'y12:Fogna_Statusz' 'y8:Can_Savet' 'y8:SaveDatey25:2026-12-13%2010%3A00%3A00h' \
  'y9:Slot0Inv1ay6:Poisonhg' >"$PL_STORAGE_DIR/mySave.sol"

scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

# The monster's remains show: their body's teal (91, 121, 123), which nothing else of the
# room shows (the monster is violet, the floor brown), fills most of their frame at
# (303, 191), 40 by 24, around their eyes and name.
remains_show() {
  shot after
  [ "$(pixels_of after "rgb(91,121,123)" 303 191 40 24)" -gt $((250 * scale * scale)) ]
}

# ---- The title: Continue, then the automatic slot -----------------------------------------
start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42
load_automatic_slot
wait_presented 35 180
shot before
remains_show && fail "the remains show before the monster came"

# ---- The monster arrives; once the room answers, the poison kills it -----------------------
# Clicks on the icon and on the monster do nothing during the arrival's cut-scene, and
# nothing during the death's; in between the first pair selects the poison and uses it.
poisoned() {
  click_stage 94 252   # the poison's icon on the first inventory slot
  click_stage 240 120  # the monster
  remains_show
}
wait_until 240 "the poisoned monster's remains did not show" poisoned
shot after
# The body lay down elsewhere: its box differs from the room before the monster came.
cp "$work/before.png" "$work/first.png"
cp "$work/after.png" "$work/second.png"
[ "$(changed $((193 * scale)) $((60 * scale)) $((100 * scale)) $((80 * scale)))" -gt 1000 ] ||
  fail "the dead body does not show"
has_trace "^Switching to scene 15\$" && fail "the player died instead of the monster"
"$close_window" "$window"
wait_game
echo "ok (monster poison: the monster arrived, and the poison used on it killed it)"
