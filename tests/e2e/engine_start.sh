#!/usr/bin/env bash
# End-to-end check of the engine's start: the real binary under a private Xvfb server
# enters the first scene (61) under a black fade-in of 0.5 s. A screenshot as soon as
# the window is up is black; one taken a second later shows the scene. The first scene
# is loaded without a scene switch, so no "Switching to scene " line is traced.
#
# Usage: engine_start.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="engine start"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_xvfb 1920x1080
start_game "$binary"

# The window, once the engine has entered the first scene.
wait_window "$title" "Load Atlas: 1"

early=$(screen_brightness)
sleep 1.5
late=$(screen_brightness)
awk -v e="$early" 'BEGIN { exit !(e < 0.02) }' || fail "the screen at the start is not black (brightness $early)"
awk -v l="$late" 'BEGIN { exit !(l > 0.05) }' || fail "the scene does not show after a second (brightness $late)"

messages | grep -qx "Load Atlas: 0" || fail "the atlases for every scene were not loaded"
messages | grep -q "^Switching to scene " && fail "a scene switch at the start"
messages | grep -q "^Could not load scene" && fail "the first scene did not load"

"$close_window" "$window"
wait_game 60
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (engine start: brightness $early, then $late)"
