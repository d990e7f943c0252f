#!/usr/bin/env bash
# End-to-end check of clicks on bodies: the real game binary under a private Xvfb
# server, started in the sample's physics room (scene 9820, through the test-only
# PL_START_SCENE). The room's script traces where the statue (a placed actor with a
# static body) and the door region lie on the screen. xdotool clicks the statue: its
# mouse listener hears the release once. Then it clicks the door twice: each time the
# click actor (a sensor body moved to the release point) enters the door region, whose
# entry listener sends it back and traces the click, so each click is heard once.
#
# Usage: physics_click.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="physics click"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# As the engine start check: leaks are the unit tests' business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The number of times the message has been traced.
count() { messages | grep -cx "$1" || true; }
# Waits until the message has been traced the given number of times.
wait_count() {
  local message=$1 n=$2
  counted() { [ "$(count "$message")" -ge "$n" ]; }
  wait_until 60 "\"$message\" was not traced $n times" counted
}

# The positions come from the room's trace: any drawing scale does.
start_xvfb 960x540
start_game env PL_START_SCENE=9820 "$binary"
wait_window "$title" "Physics hall ready: "
wait_presented 9820

read -r sx sy dx dy < <(messages | sed -nE 's/^Physics hall ready: statue (-?[0-9]+) (-?[0-9]+) door (-?[0-9]+) (-?[0-9]+)$/\1 \2 \3 \4/p' | head -n1)
[ -n "${dy:-}" ] || fail "the room did not say where the statue and the door are"

# The statue: the pointer is taken in after a step; the click waits until the statue
# has seen it come.
xdotool mousemove --window "$window" "$sx" "$sy"
wait_count "Pointer on statue" 1
xdotool click --window "$window" 1
wait_count "Clicked statue" 1

# The door region, twice: the click actor enters it each time.
xdotool mousemove --window "$window" "$dx" "$dy"
wait_frames 4
xdotool click --window "$window" 1
wait_count "Clicked region Door" 1
wait_frames 4
xdotool click --window "$window" 1
wait_count "Clicked region Door" 2
wait_frames 10  # some more steps, in case a click were heard again

[ "$(messages | grep -cx "Clicked statue" || true)" = 1 ] || fail "the statue heard its click more than once"
[ "$(messages | grep -cx "Clicked region Door" || true)" = 2 ] || fail "the door heard two clicks a wrong number of times"
others=$(messages | grep "^Clicked region " | grep -vc "^Clicked region Door$" || true)
[ "$others" = 0 ] || fail "another region heard a click"

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (physics click: the statue and the door region each heard their clicks)"
