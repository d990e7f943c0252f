#!/usr/bin/env bash
# End-to-end checks that the title's tree sprites and the end-of-preview slideshows
# move, in the real game binary under a private Xvfb server at 960 by 540 (drawing
# scale 2), started in the scene under test through the test-only PL_START_SCENE, with
# a save store of its own.
#
#   title-trees: once the title's first tree sprite has drawn its size (its trace
#                lines), the right-hand stretch where the sprites stand (stage x 411
#                to 480, y 181 to 250, without the settings button; the left-hand
#                sprites stand behind the big tree) changes as sprites come and go.
#   preview-slideshows: once the two slideshows of scene 116 have faded in and stand
#                still, the boxes where they stand change when their pictures change.
#
# Usage: scenery_moves.sh <scenario> <pale_lantern binary> <close_window tool>
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
title="Pale Lantern PREVIEW"
label="scenery moves ($scenario)"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
scale=2

# Boxes of the stage (x y w h, stage pixels, four numbers a box) in screen pixels.
on_screen() {
  local out="" v
  for v in "$@"; do out="$out $((v * scale))"; done
  echo "$out"
}

start_in() {
  start_game env PL_START_SCENE="$1" "$binary"
  wait_window "$title"
  wait_presented "$1"
  # The end screens' cursor follows the pointer: keep it in a corner.
  xdotool mousemove 0 0
}

stop_game() {
  "$close_window" "$window"
  wait_game 60
  [ "$rc" = 0 ] || fail "exit code $rc after closing the window"
}

# Pixels changed between the shots "first" and "second" in the boxes (x y w h, screen
# pixels, four numbers a box), summed.
changed_in() {
  local total=0 n
  while [ $# -ge 4 ]; do
    n=$(changed "$1" "$2" "$3" "$4")
    total=$((total + n))
    shift 4
  done
  echo "$total"
}

# A new shot "second" and whether it differs from "first" by more than the pixels given
# inside the boxes.
shot_differs() {
  local least=$1
  shift
  shot second
  moved=$(changed_in "$@")
  [ "$moved" -gt "$least" ]
}

# Two shots "first" and "second" six frames apart that show the boxes alike, with
# something light in them (the slideshows' pictures). The shots are taken close
# together: the pictures stand still for about two seconds at a time, and on a loaded
# machine the comparisons alone can take that long.
shot_still() {
  shots_apart 6
  moved=$(changed_in "$@")
  lit=$(( $(light_pixels second "$1" "$2" "$3" "$4") + $(light_pixels second "$5" "$6" "$7" "$8") ))
  [ "$moved" -eq 0 ] && [ "$lit" -gt $((50 * scale * scale)) ]
}

tree_started() { messages | grep -q '^3 = '; }

case "$scenario" in
  title-trees)
    start_xvfb $((480 * scale))x$((270 * scale))
    start_in 42
    wait_until 90 "no tree sprite drew its size" tree_started
    shot first
    # shellcheck disable=SC2046
    wait_until 90 "the tree sprites' stretch did not change" \
      shot_differs $((30 * scale * scale)) $(on_screen 411 181 69 30 464 211 16 39)
    [ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/first.png "$work"/second.png "$PL_E2E_KEEP"/
    stop_game
    echo "ok ($moved pixels changed where the tree sprites stand)"
    ;;
  preview-slideshows)
    start_xvfb $((480 * scale))x$((270 * scale))
    start_in 116
    boxes=$(on_screen 354 137 60 90 74 148 40 70)
    # Faded in and standing still: two shots in a row show the boxes alike, with the
    # pictures in them (before the first change, 7.5 s after they come).
    # shellcheck disable=SC2086
    wait_until 90 "the slideshows never stood still" shot_still $boxes
    # shellcheck disable=SC2086
    wait_until 90 "the slideshows did not change their pictures" shot_differs $((75 * scale * scale)) $boxes
    [ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/first.png "$work"/second.png "$PL_E2E_KEEP"/
    stop_game
    echo "ok ($moved pixels changed where the slideshows stand)"
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
