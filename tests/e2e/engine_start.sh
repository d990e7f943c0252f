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

work=$(mktemp -d "${TMPDIR:-/tmp}/pl-e2e-XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL (engine start): $*" >&2
  for f in out err; do
    [ -f "$work/$f" ] && { echo "--- std$f:" >&2; head -c 4000 "$work/$f" >&2; }
  done
  exit 1
}

# This check runs the game for a few seconds, long enough for the desktop-bus library
# that SDL opens under X11 to leave blocks behind that the suppression of its own
# buffer does not cover. Leaks are the unit tests' business; here only the screen,
# the traces and the exit code count.
# The last setting of an option wins, so this comes after whatever the caller set.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$binary" >"$work/out" 2>"$work/err") &
game_pid=$!

# The window, once the engine has entered the first scene.
window=""
for _ in $(seq 1 1200); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
  window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && grep -q "Load Atlas: 1" "$work/out" && break
  sleep 0.02
done
[ -n "$window" ] || fail "no window titled \"$title\""

# Mean brightness of the screen (0 black, 1 white).
brightness() {
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -colorspace Gray -format "%[fx:mean]" info:
}

early=$(brightness)
sleep 1.5
late=$(brightness)
awk -v e="$early" 'BEGIN { exit !(e < 0.02) }' || fail "the screen at the start is not black (brightness $early)"
awk -v l="$late" 'BEGIN { exit !(l > 0.05) }' || fail "the scene does not show after a second (brightness $late)"

messages() { sed -E 's/^[^:]*:[0-9]+: //' "$work/out"; }
messages | grep -qx "Load Atlas: 0" || fail "the atlases for every scene were not loaded"
messages | grep -q "^Switching to scene " && fail "a scene switch at the start"
messages | grep -q "^Could not load scene" && fail "the first scene did not load"

"$close_window" "$window"
for _ in $(seq 1 1200); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
rc=0
wait "$game_pid" || rc=$?
game_pid=""
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok (engine start: brightness $early, then $late)"
