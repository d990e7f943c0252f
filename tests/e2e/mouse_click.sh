#!/usr/bin/env bash
# End-to-end check of a click on an actor: a program on the engine shows the sample
# game's first scene in a real window under a private Xvfb server and traces the mouse
# state of each placed actor. xdotool moves the pointer onto one actor and clicks; that
# actor's mouse listener gets the release (state 5) in exactly one step, after it saw
# the pointer enter; no other actor hears of the click.
#
# Usage: mouse_click.sh <mouse_probe binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Mouse probe"
label="mouse click"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_xvfb 640x480
start_game "$binary"
wait_window "$title" "^probe ready: "

# The first actor the probe lists, and where its centre lies in the window.
read -r actor x y < <(messages | sed -nE 's/^probe ready: actor ([0-9]+) at (-?[0-9]+) (-?[0-9]+)$/\1 \2 \3/p' | head -n1)
[ -n "${actor:-}" ] || fail "the probe listed no actor"

xdotool mousemove --window "$window" "$x" "$y"
# The pointer is taken in after a step; wait until the actor has seen it enter.
wait_trace "^probe: actor $actor state 1 in step [0-9]*\$" 60

xdotool click --window "$window" 1
wait_trace "^probe: actor $actor state 5 in step [0-9]*\$" 60
wait_frames 10  # some more steps, in case the release were reported again

releases=$(messages | grep -cx "probe: actor $actor state 5 in step [0-9]*" || true)
[ "$releases" = 1 ] || fail "actor $actor heard the release in $releases steps, not exactly one"
others=$(messages | grep -E "^probe: actor [0-9]+ state (3|4|5) " | grep -vc "^probe: actor $actor " || true)
[ "$others" = 0 ] || fail "another actor heard the click"

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (mouse click: $(messages | grep -x "probe: actor $actor state 5 in step [0-9]*"))"
