#!/usr/bin/env bash
# End-to-end check of the scene transitions: a program on the engine switches between
# two sample scenes (the furnished scene 9861 and the tiled room), once with each kind of transition (fade, crossfade,
# circle, bubbles, blinds, rectangle, slide, pixelize), at each click. A screenshot of
# the window in the middle of each transition differs from the scene before and from
# the scene after it, and every switch ends in the other scene.
#
# Usage: transitions_show.sh <transition_probe binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Transition probe"
label="transitions show"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_xvfb 640x480
start_game "$binary"
wait_window "$title" "^[^ ]*: probe ready$"

# A screenshot of the probe's window as $work/<name>.png.
window_shot() { import -window "$window" "$work/$1.png" 2>/dev/null || fail "no screenshot of the window"; }
# The number of pixels that differ between two window shots.
differing() { compare -metric AE -fuzz 4% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
wait_line() {
  for _ in $(seq 1 600); do
    messages | grep -qx "$1" && return
    sleep 0.05
  done
  fail "no line \"$1\""
}

sleep 1  # the first scene's own fade-in
window_shot before
report=""
for kind in fade crossfade circle bubbles blinds rectangle slide pixelize; do
  xdotool mousemove --window "$window" 240 135 click 1
  wait_line "probe: $kind started"
  sleep 0.8
  window_shot middle
  wait_line "probe: $kind done"
  sleep 0.2
  window_shot after
  from_before=$(differing before middle)
  from_after=$(differing after middle)
  scenes=$(differing before after)
  [ "$scenes" -gt 1000 ] || fail "$kind: the scenes before and after look the same ($scenes pixels differ)"
  [ "$from_before" -gt 1000 ] || fail "$kind: the middle of the transition looks like the scene before ($from_before pixels differ)"
  [ "$from_after" -gt 1000 ] || fail "$kind: the middle of the transition looks like the scene after ($from_after pixels differ)"
  report="$report $kind:$from_before/$from_after"
  mv "$work/after.png" "$work/before.png"
done
wait_line "probe: all done"

"$close_window" "$window"
wait_game 60
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (transitions show; pixels of the middle differing from before/after:$report)"
