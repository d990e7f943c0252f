#!/usr/bin/env bash
# End-to-end checks of the content warning and the intro slides in the real game binary
# under a private Xvfb server at 960 by 540 (drawing scale 2), started in the scene
# under test through the test-only PL_START_SCENE.
#
#   warning-click: the content warning (scene 114) goes on to the title screen when
#                  clicked after its 1.5 s, and the screen shows the title's room then.
#   warning-escape: ESC before 1.5 s is ignored; ESC after 1.5 s quits the game with
#                   exit code 0.
#   slides: each intro slide (scenes 43 to 46) shows its first text group once its
#           first stage comes; the four screenshots differ from one another where the
#           text stands.
#
# Usage: story_screens.sh <scenario> <pale_lantern binary> <close_window tool>
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
title="Pale Lantern PREVIEW"
label="story screens ($scenario)"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# The number of pixels that differ between two shots inside a box.
differ() {
  convert "$work/$1.png" -crop "$5x$6+$3+$4" +repage "$work/a.png"
  convert "$work/$2.png" -crop "$5x$6+$3+$4" +repage "$work/b.png"
  { compare -metric AE -fuzz 10% "$work/a.png" "$work/b.png" null: 2>&1 || true; } | awk '$1 ~ /^[0-9.e+]+$/ { printf "%d", $1; next } { print "not a count: " $0 }'
}

start_in() {
  start_game env PL_START_SCENE="$1" "$binary"
  wait_window "$title"
  wait_presented "$1"
}

stop_game() {
  "$close_window" "$window"
  wait_game
  [ "$rc" = 0 ] || fail "exit code $rc after closing the window"
}

scale=2
# The warning's lines stand between stage y 160 and 240, centred.
warning_box="$((50 * scale)) $((155 * scale)) $((380 * scale)) $((85 * scale))"

case "$scenario" in
  warning-click)
    start_xvfb $((480 * scale))x$((270 * scale))
    start_in 114
    text=0
    warning_shows() {
      shot warning
      # shellcheck disable=SC2086
      text=$(light_pixels warning $warning_box)
      [ "$text" -gt $((125 * scale * scale)) ]
    }
    wait_until 60 "no warning text on the screen ($text light pixels)" warning_shows
    # Clicks are taken from 1.5 s of game time on: click until one is.
    clicked_on() {
      click_at $((240 * scale)) $((135 * scale))
      has_trace "^Switching to scene 42\$"
    }
    wait_until 120 "a click did not lead to the title screen" clicked_on
    wait_presented 42
    changed=0
    title_shows() {
      shot title
      # shellcheck disable=SC2086
      changed=$(differ warning title $warning_box)
      awk -v n="$changed" -v s="$scale" 'BEGIN { exit !(n > 6000 * s * s) }'
    }
    wait_until 60 "the warning is still on the screen ($changed pixels changed)" title_shows
    [ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/*.png "$PL_E2E_KEEP"/
    stop_game
    echo "ok (warning $text light pixels; $changed pixels changed on the title)"
    ;;
  warning-escape)
    # Only keys and the exit code: a small screen.
    start_xvfb 640x360
    start_in 114
    shown=$(now_us)
    xdotool key Escape
    early=$(seconds_since "$shown")
    wait_frames 5
    # The scene's time runs no faster than the clock: a key sent within a second of its
    # first frame came before its 1.5 s.
    if awk -v e="$early" 'BEGIN { exit !(e < 1) }'; then
      kill -0 "$game_pid" 2>/dev/null || fail "ESC before 1.5 s quit the game"
    fi
    escape_quits() {
      xdotool key Escape 2>/dev/null || true
      ! kill -0 "$game_pid" 2>/dev/null
    }
    wait_until 60 "ESC after 1.5 s did not quit the game" escape_quits
    wait_game
    [ "$rc" = 0 ] || fail "exit code $rc after ESC"
    grep -q "Switching to scene" "$work/out" && fail "ESC switched scenes instead of quitting"
    echo "ok (ESC quit with exit code 0)"
    ;;
  slides)
    start_xvfb $((480 * scale))x$((270 * scale))
    # The first line of every slide stands at stage y 10 from x 10; the box holds a
    # stretch of it where no picture of the slides lies.
    text_box="$((140 * scale)) $((9 * scale)) $((110 * scale)) $((19 * scale))"
    for scene in 43 44 45 46; do
      start_in "$scene"
      # The first group comes at 18 s on the first slide and at 4 s on the others, where
      # the box holds nothing before.
      now=0
      text_shows() {
        shot "slide$scene"
        # shellcheck disable=SC2086
        now=$(light_pixels "slide$scene" $text_box)
        [ "$now" -gt $((25 * scale * scale)) ]
      }
      wait_until 120 "no text appeared on slide $scene" text_shows
      shown=$now
      # shellcheck disable=SC2086
      wait_still $text_box  # fully faded in
      cp "$work/second.png" "$work/slide$scene.png"
      stop_game
      echo "slide $scene: $shown light pixels once the text shows"
    done
    for pair in "43 44" "44 45" "45 46" "43 46"; do
      read -r a b <<<"$pair"
      # shellcheck disable=SC2086
      n=$(differ "slide$a" "slide$b" $text_box)
      awk -v n="$n" -v s="$scale" 'BEGIN { exit !(n > 25 * s * s) }' || fail "slides $a and $b show the same text ($n pixels differ)"
    done
    [ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/slide*.png "$PL_E2E_KEEP"/
    echo "ok (each slide shows its own text)"
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
