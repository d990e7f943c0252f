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
wait_window "$title" "^probe ready$"
wait_presented 9861

# A screenshot of the probe's window as $work/<name>.png.
window_shot() { import -window "$window" "$work/$1.png" 2>/dev/null || fail "no screenshot of the window"; }
# The number of pixels that differ between two window shots.
differing() { { compare -metric AE -fuzz 4% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } | awk '$1 ~ /^[0-9.e+]+$/ { printf "%d", $1; next } { print "not a count: " $0 }'; }
# Whether the window's picture is at rest: all but unchanged over six frames. Leaves it as
# the shot of the given name.
window_still() {
  window_shot "$1"
  wait_frames 6
  window_shot still
  [ "$(differing "$1" still)" -lt 20 ]
}
# A shot of the middle of the 3 s switch: the probe holds its first frame past 1 s on
# the screen until the shot is taken, so the shot shows a frame between a third and
# (unless a single frame took longer than 1.5 s) five sixths of the way, however fast the
# machine.
export PL_PROBE_RESUME="$work/resume"
middle_at=0
shoot_the_middle() {
  wait_trace "^probe: $kind middle at [0-9]+ ms\$" 60
  middle_at=$(messages | sed -n "s/^probe: $kind middle at \([0-9]*\) ms\$/\1/p")
  window_shot middle
  touch "$PL_PROBE_RESUME"
  [ "$middle_at" -le 2500 ] || fail "$kind: the first frame past 1 s of the switch came at $middle_at ms"
}
# Fails with the message about the middle shot at its time, keeping the three shots
# ("<kind>-before.png" and so on) in $PL_E2E_KEEP when it is set.
fail_with_shots() {
  local shot
  [ -z "${PL_E2E_KEEP:-}" ] || for shot in before middle after; do cp "$work/$shot.png" "$PL_E2E_KEEP/$kind-$shot.png"; done
  fail "$kind: $1 (the middle shot at $middle_at ms)"
}

# The first scene's own fade-in is over once the picture stands still.
wait_until 60 "the first scene did not come to rest" window_still before
report=""
for kind in fade crossfade circle bubbles blinds rectangle slide pixelize; do
  xdotool mousemove --window "$window" 240 135 click 1
  wait_trace "^probe: $kind started\$" 30
  shoot_the_middle
  wait_trace "^probe: $kind done\$" 60
  wait_until 60 "$kind: the scene after did not come to rest" window_still after
  from_before=$(differing before middle)
  from_after=$(differing after middle)
  scenes=$(differing before after)
  [ "$scenes" -gt 1000 ] || fail_with_shots "the scenes before and after look the same ($scenes pixels differ)"
  [ "$from_before" -gt 1000 ] || fail_with_shots "the middle of the transition looks like the scene before ($from_before pixels differ)"
  [ "$from_after" -gt 1000 ] || fail_with_shots "the middle of the transition looks like the scene after ($from_after pixels differ)"
  report="$report $kind:$from_before/$from_after"
  mv "$work/after.png" "$work/before.png"
done
wait_trace "^probe: all done\$" 30

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (transitions show; pixels of the middle differing from before/after:$report)"
