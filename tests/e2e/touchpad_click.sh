#!/usr/bin/env bash
# End-to-end check of clicks as a touchpad's tap sends them (press and release at once,
# no hold) in the real game binary, started on the title (scene 42, through the
# test-only PL_START_SCENE). The pointer rests where the title's Quit button will
# stand; the taps skip the house's rise (the menu is built under the pointer) and then
# press Quit, which ends the game with exit code 0.
#
# Usage: touchpad_click.sh <pale_lantern binary>
set -euo pipefail

binary=$(readlink -f "$1")
title="Pale Lantern PREVIEW"
label="touchpad click"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
start_xvfb 960x540
start_game env PL_START_SCENE=42 "$binary"
wait_window "$title"
wait_presented 42

# Quit stands at stage (75, 210), 90 by 18, drawn 2 times larger on this screen.
move_pointer 240 438
# The title takes a tap from 1 s of its game time on; a slow machine's game time runs
# late, so the taps go on, some frames apart, until the game ends.
taps=0
for _ in $(seq 1 400); do
  kill -0 "$game_pid" 2>/dev/null || break
  xdotool click 1 2>/dev/null || true
  taps=$((taps + 1))
  # Fifteen frames on, or the game has ended.
  next=$(($(frame_count) + 15))
  tapped() { [ "$(frame_count)" -ge "$next" ] || ! kill -0 "$game_pid" 2>/dev/null; }
  wait_until 60 "the program did not run on after a tap" tapped
done
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after tapping Quit"
echo "ok (taps on the title ended the game with exit code 0 after $taps taps)"
