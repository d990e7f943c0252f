#!/usr/bin/env bash
# End-to-end check of actors: the real binary under a private Xvfb server, started in
# the sample game's actor showcase (scene 9800, through the test-only PL_START_SCENE) at
# drawing scale 2.
# Once the band of doors and clocks has come to rest (the clocks' animation plays once
# and stops), two screenshots a second apart differ in the band of looping lanterns and
# moths and not in the band of doors and clocks; the four badges anchored to the HUD
# show in the screen's corners.
#
# Usage: actors_animate.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="actors animate"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# Mean brightness of a box (0 black, 1 white).
brightness() {
  convert "$work/second.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -format "%[fx:mean]" info:
}
# The scene is drawn at scale 2 (a screen of 960 by 540). Lanterns at y 12..44 and moths
# at y 62..116 (scene pixels; the moths' half-second frames differ in any two shots 0.5
# to 1.5 s of game time apart); clocks at y 132..156 and doors at y 170..218.
scale=2
animated_band() { changed 0 $((10 * scale)) $((480 * scale)) $((110 * scale)); }
still_band() { changed 0 $((131 * scale)) $((480 * scale)) $((90 * scale)); }

start_xvfb $((480 * scale))x$((270 * scale))
start_game env PL_START_SCENE=9800 "$binary"
wait_window "$title"
wait_presented 9800
# The doors and clocks are at rest once their band stays the same over twenty frames
# (more game time than a frame of the clocks' single play lasts).
still_band_rests() {
  shots_apart 20
  awk -v n="$(still_band)" 'BEGIN { exit !(n < 50) }'
}
wait_until 60 "the doors and clocks never came to rest" still_band_rests

# Loops of different lengths can all come back to the frame they showed at one
# moment, so the looping band is compared after three uneven runs of frames (about a
# quarter, two thirds and one second of game time in all) and the largest change
# counts; the still band must stay still at every one.
shot first
animated=0
still=0
for frames in 16 23 29; do
  wait_frames "$frames"
  shot second
  animated=$(awk -v a="$(animated_band)" -v m="$animated" 'BEGIN { print (a + 0 > m + 0) ? a : m }')
  still=$(awk -v s="$(still_band)" -v m="$still" 'BEGIN { print (s + 0 > m + 0) ? s : m }')
done
awk -v n="$animated" -v s="$scale" 'BEGIN { exit !(n > 300 * s * s) }' || fail "the looping actors did not change ($animated pixels)"
awk -v n="$still" 'BEGIN { exit !(n < 50) }' || fail "the still actors changed ($still pixels)"

# A badge in each corner of the screen (16 by 16 scene pixels at 4, 4 and 460, 250).
for corner in "4 4" "460 4" "4 250" "460 250"; do
  read -r x y <<<"$corner"
  b=$(brightness $((x * scale)) $((y * scale)) $((12 * scale)) $((12 * scale)))
  awk -v b="$b" 'BEGIN { exit !(b > 0.2) }' || fail "no badge at ($corner): brightness $b"
done

messages | grep -q "^Could not load scene" && fail "the showcase did not load"

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (actors animate: $animated pixels changed where actors loop, $still where they are still)"
