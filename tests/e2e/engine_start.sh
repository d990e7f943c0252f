#!/usr/bin/env bash
# End-to-end check of the engine's start: the real binary under a private Xvfb server
# enters the first scene (61) under a black fade-in of 0.5 s. The window is black while
# the start runs (a cleared frame); once the first frame of scene 61 has been shown, the
# scene comes out of the black. The first scene is loaded without a scene switch, so no
# "Switching to scene " line is traced before its first frame. Nothing here looks at
# drawing scale 4, so the screen is small.
#
# Usage: engine_start.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="engine start"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_xvfb 640x360
start_game "$binary"

wait_window "$title"
early=$(screen_brightness)
# A shot taken before any frame of the scene was shown sees the cleared frame.
if ! has_trace "^Presented first frame of scene "; then
  awk -v e="$early" 'BEGIN { exit !(e < 0.02) }' || fail "the window is not black before the first scene (brightness $early)"
fi

wait_presented 61
late=0
scene_shows() {
  late=$(screen_brightness)
  awk -v l="$late" 'BEGIN { exit !(l > 0.05) }'
}
wait_until 60 "the scene does not come out of the black (brightness $late)" scene_shows

messages | grep -qx "Load Atlas: 0" || fail "the atlases for every scene were not loaded"
# (The splash goes on by itself after a while: only a switch before it counts.)
messages | awk '/^Presented first frame of scene 61$/ { exit } /^Switching to scene / { found = 1 } END { exit !found }' &&
  fail "a scene switch at the start"
messages | grep -q "^Could not load scene" && fail "the first scene did not load"

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (engine start: brightness $early, then $late)"
