#!/usr/bin/env bash
# End-to-end check of a new game on a slow machine: the game binary held to about 10
# frames a second (the test-only PL_FRAME_MS=100: uneven frames as a loaded machine has,
# one in five a stall of 250 ms, past the engine's cap on a frame's time, so the clock
# runs ahead of the fixed steps), under a private Xvfb server at drawing scale 2. From the title, New Game; on the
# first intro slide Skip is clicked twice, the second click during the first one's
# fade-out: the intro's loading road (scenes 111 and 112, each once) leads to the
# arrival in the hall (scene 31). The monologue is clicked through and the dining-room
# door taken, with its zoom toward the door: the dining room (scene 29) is shown at
# normal scale, its pause button at the right end of the inventory bar where it stands
# at full speed.
#
# Usage: slow_frames.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="slow frames"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# shellcheck source=title.sh
source "$(dirname "$0")/title.sh"

count() { messages | grep -cE "$1" || true; }

# ---- The title, then New Game ----------------------------------------------------------
start_game env PL_START_SCENE=42 PL_FRAME_MS=100 "$binary"
wait_window "$title"
wait_trace "^Test hook: frames of 100 ms on average\$"
wait_presented 42
skip_title_rise
click_stage 120 129 # New Game
wait_trace "^Switching to scene 43\$" 120
wait_presented 43 120

# ---- Skip, and Skip again during its fade-out ------------------------------------------
skip_taken() {
  click_stage 450 257
  has_trace "^Switching to scene 111\$"
}
wait_until 180 "the Skip button did not lead to the intro's loading scene" skip_taken
click_stage 450 257
has_trace "^Presented first frame of scene 31\$" && fail "the second Skip was taken after the arrival"
wait_presented 31 240
for scene in 111 112 31; do
  n=$(count "^Switching to scene $scene\$")
  [ "$n" = 1 ] || fail "the road switched to scene $scene $n times"
done

# ---- The arrival: the monologue clicked through, then the dining-room door -------------
# Clicks where no hotspot lies move the monologue on until it has ended; then the door
# (region 5 from (360, 70), 50 by 120) leads straight into the dining room.
door_opened() {
  click_stage 440 20
  click_stage 395 160
  has_trace "^Switching to scene 29\$"
}
wait_until 240 "the dining-room door did not lead to the dining room" door_opened
wait_presented 29 120

# ---- The dining room at normal scale ---------------------------------------------------
# The pause button (type 307 at (430, 220), 40 by 40, its face the HUD buttons' grey
# (95, 97, 104) around the word) stands whole at the bar's right end, as at full speed;
# magnified, the bar and the button lie off the screen.
button=0
button_stands() {
  shot dining
  button=$(pixels_of dining "rgb(95,97,104)" 432 222 36 36)
  [ "$button" -gt $((900 * scale * scale)) ]
}
wait_until 60 "the pause button does not stand at (430, 220) in the dining room ($button pixels of its face)" \
  button_stands
wait_frames 20
button_stands || fail "the dining room changed scale after its first frames ($button pixels of the button's face)"

[ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/dining.png "$PL_E2E_KEEP"/
"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (the pause button's face: $button pixels)"
