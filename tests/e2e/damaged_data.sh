#!/usr/bin/env bash
# End-to-end checks of damaged game data met in the middle of play: the game runs from a
# copy of its folder in which the hall's scene file (scene 21) is damaged, and a saved
# game is continued from the title into the hall, as a player does.
#   cut      scene-21.xml ends inside an element
#   missing  scene-21.xml is named in the manifest but not in the folder
# The game shows a message box (captioned "Error") over its window; once the box is
# closed the game ends with exit code 1 and the error's report on standard error, and
# the save store is as it was, with nothing left beside it.
#
# Usage: damaged_data.sh <cut|missing> <pale_lantern binary> <close_window tool> <save_fixture tool>
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
save_fixture=$(readlink -f "$4")
title="Pale Lantern PREVIEW"
label="damaged_data $scenario"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

# The game's folder, its files linked (the executable finds its data beside itself).
folder=$(dirname "$binary")
cp -al "$folder" "$work/game" 2>/dev/null || cp -r "$folder" "$work/game"
scene="$work/game/assets/data/scene-21.xml"
[ -f "$scene" ] || fail "the game folder holds no $scene"
case "$scenario" in
  cut)
    head -c 700 "$scene" >"$work/cut.xml"
    rm "$scene"
    mv "$work/cut.xml" "$scene"
    ;;
  missing) rm "$scene" ;;
  *) fail "no scenario $scenario" ;;
esac

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
"$save_fixture" "$PL_STORAGE_DIR" Current_Scene=Scene_Hall01 SaveSlot0.Current_Scene=Scene_Hall01 SaveSlot0.Can_Save=true \
  SaveSlot0.Can_Move=true || fail "the fixture store was not written"
cp "$PL_STORAGE_DIR/mySave.sol" "$work/store-before"

scale=2
start_xvfb 960x540
start_game env PL_START_SCENE=42 "$work/game/pale_lantern"
wait_window "$title"
wait_presented 42
load_automatic_slot
wait_trace "^Switching to scene 21\$" 120

# The box stands over the game, which waits for it. (Its name is in an encoding xdotool's
# search does not read; the window tree shows it.)
box=""
box_shown() {
  box=$(xwininfo -root -tree 2>/dev/null | awk '$2 == "\"Error\":" { print $1; exit }' || true)
  [ -n "$box" ]
}
wait_until 120 "no message box" box_shown
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its message box was closed"
has_trace "^Presented first frame of scene 21\$" && fail "the hall was shown"

"$close_window" "$box"
wait_game
[ "$rc" = 1 ] || fail "exit code $rc, expected 1"
grep -q 'assets/data/scene-21.xml' "$work/err" || fail "standard error does not name the scene file"
grep -q '^Called from ' "$work/err" || fail "no call stack on standard error"
cmp -s "$PL_STORAGE_DIR/mySave.sol" "$work/store-before" || fail "the save store changed"
[ "$(ls -A "$PL_STORAGE_DIR")" = "mySave.sol" ] || fail "files beside the store: $(ls -A "$PL_STORAGE_DIR")"
echo "damaged_data: the message box stood over the game, which then ended with 1 and left the store as it was ($scenario)"
