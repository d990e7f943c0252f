#!/usr/bin/env bash
# End-to-end check of the front end in the game binary, started as a player starts it:
#   1. the splash shows and a click leaves it for the content warning, a click there
#      leads to the title, the title music is heard once the menu stands, and New Game
#      reaches the first intro slide;
#   2. from a new start, the music is switched off in the settings (closed with the
#      back key), and Quit in the menu ends the game with exit code 0, the option saved
#      in the store;
#   3. the next start reaches the title with the music off, and Quit ends it with 0.
# Sound goes through SDL's disk driver into a file, written at the pace of playback.
#
# Usage: front_end.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="front end"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
start_xvfb 1920x1080

# Waits up to the seconds for a trace message matching the extended expression.
wait_message() {
  local regex=$1 seconds=$2
  for _ in $(seq 1 $((seconds * 20))); do
    messages | grep -qE "$regex" && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for \"$regex\""
    sleep 0.05
  done
  fail "no trace \"$regex\" within ${seconds}s"
}

# A click at a position of the 480 by 270 stage (drawn 4 times larger), as a hand makes
# it: the pointer rests on the place before the press (actors see a move one step
# late), and the button is held for a moment (a button counts a click only when the
# press and the release reach it in different steps). The pauses are long enough for
# a slow machine's frames.
click_stage() {
  xdotool mousemove "$(($1 * 4))" "$(($2 * 4))"
  sleep 0.4
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 0.2
}

# The loudest sample (0 to 32767) of the recorded sound after the byte offset.
loudest_after() {
  python3 - "$work/audio.raw" "$1" <<'PY'
import array, sys
data = open(sys.argv[1], 'rb').read()[int(sys.argv[2]):]
samples = array.array('h', data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0))
PY
}

# Starts the game in the scene (the splash when none is given), its sound recorded.
start_in() {
  rm -f "$work/out" "$work/audio.raw"
  start_game env ${1:+PL_START_SCENE=$1} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$binary"
  wait_window "$title" "Load Atlas: 1"
}

# In the title: waits out its fade-in and first second, then skips the house's rise,
# so that the whole menu stands at once.
skip_title_intro() {
  sleep 2
  click_stage 240 135
  sleep 0.3
}

# From the start to the title as a player goes: the splash (left with a click), then
# the content warning, which takes clicks from 1.5 s of its game time on (a slow
# machine's game time runs late, so the click is repeated until the title comes).
to_title() {
  sleep 1.2
  shot splash
  [ "$(screen_brightness)" != "0" ] || fail "the splash shows nothing"
  click_stage 240 135
  wait_message "^Switching to scene 114$" 10
  for _ in $(seq 1 40); do
    click_stage 240 135
    messages | grep -qE "^Switching to scene 42$" && break
  done
  wait_message "^Switching to scene 42$" 1
  sleep 1  # the warning's fade-out and the title's fade-in
}

# The loudest sound of 2.5 s once the title's menu stands.
title_loudness() {
  skip_title_intro
  local skipped
  skipped=$(stat -c %s "$work/audio.raw")
  sleep 2.5
  loudest_after "$skipped"
}

quit_from_menu() {
  click_stage 120 219  # Quit
  wait_game 20
  [ "$rc" -eq 0 ] || fail "Quit ended the game with exit code $rc"
}

# ---- 1: splash, warning, title with its music, New Game to the first intro slide ---------
start_in
to_title
loud=$(title_loudness)
[ "$loud" -gt 1000 ] || fail "the title music is not heard with the music on (loudest sample $loud)"
shot title
click_stage 120 129  # New Game
wait_message "^Switching to scene 43$" 10
sleep 5.5  # the title's 4 s fade-out and the slide's fade-in
shot slide
# The slide's name label stands in the top-left corner, where the title shows none.
label_box="0 0 344 60"
# shellcheck disable=SC2086
slide_label=$(light_pixels slide $label_box)
# shellcheck disable=SC2086
title_label=$(light_pixels title $label_box)
awk -v s="$slide_label" -v t="$title_label" 'BEGIN { exit !(s > t + 1000) }' ||
  fail "the first intro slide does not show ($slide_label light pixels where the title has $title_label)"
"$close_window" "$window"
wait_game 10

# ---- 2: music off in the settings, then Quit ---------------------------------------------
start_in
to_title
skip_title_intro
click_stage 443 221  # Settings
sleep 0.8
click_stage 285 166  # the music box
sleep 0.5
xdotool key Escape  # the back key closes the settings
sleep 0.5
quit_from_menu
grep -rq "OPT_BGMEnabledf" "$PL_STORAGE_DIR" || fail "the store does not hold the music switched off"

# ---- 3: the next start keeps the music off -----------------------------------------------
start_in
to_title
quiet=$(title_loudness)
[ "$quiet" -lt 100 ] || fail "the title music is heard after it was switched off (loudest sample $quiet)"
quit_from_menu
[ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/*.png "$PL_E2E_KEEP"/
echo "front end: splash, warning and title (music $loud), new game to the first slide ($slide_label light pixels in its label), music off saved and kept at the next start (loudest $quiet), quit with 0"
