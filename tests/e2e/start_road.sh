#!/usr/bin/env bash
# End-to-end checks of the game's start road: runs the real binary under a private
# Xvfb server and looks at its window, its trace lines, its standard error and its
# exit code.
#
# Usage: start_road.sh <scenario> <pale_lantern binary> <close_window tool>
# Scenarios:
#   screen-1920x1080   full-screen window, title, the scaling traces for scale 4
#   screen-1366x768    the same on a smaller screen: scale 2 and the "2x" images
#   fault-start        an error in the start callback: message and stack, exit 1
#   fault-frame        an error in a frame event: message and stack, exit 1
#   fault-before-window  an error before the window exists, no display: exit 255
#   no-display         no display and no SDL_VIDEODRIVER: a clear error, no hidden game
#   no-manifest        the warning, then start-up goes on (to its next error)
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
title="Pale Lantern PREVIEW"
label=$scenario
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

check_screen() {
  local width=$1 height=$2 expected=$3
  start_xvfb "${width}x${height}"
  start_game "$binary"
  wait_window "$title" "Scale Y: "
  local w=$window

  # The window covers the whole screen (it may take a moment to get there).
  geometry=""
  covers_screen() {
    geometry=$(xdotool getwindowgeometry --shell "$w" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')
    [ "$geometry" = "X=0 Y=0 WIDTH=$width HEIGHT=$height " ]
  }
  wait_until 30 "the window does not cover the screen" covers_screen

  local names
  names=$(xprop -id "$w" WM_NAME _NET_WM_NAME)
  grep -q "^WM_NAME(STRING) = \"$title\"\$" <<<"$names" || fail "WM_NAME: $names"
  grep -q "^_NET_WM_NAME(UTF8_STRING) = \"$title\"\$" <<<"$names" || fail "_NET_WM_NAME: $names"

  # The scaling traces, in order; the DPI is whatever the server reports.
  local got
  got=$(messages | sed -n '1,/^Scale Y: /p' | sed -E 's/^(Screen DPI: )[0-9.]+$/\1<dpi>/')
  [ "$got" = "$expected" ] || fail "traces differ; expected:
$expected"

  # The window's close button ends the process with 0.
  "$close_window" "$w"
  wait_game
  [ "$rc" = 0 ] || fail "exit code $rc after closing the window"
}

# An injected error: the message and a stack on standard error, and the exit code.
check_fault() {
  local fault=$1 code=$2
  start_xvfb 640x360
  start_game env PL_FAULT="$fault" "$binary"
  wait_game
  [ "$rc" = "$code" ] || fail "exit code $rc, expected $code"
  [ "$(head -n1 "$work/err")" = "Injected fault: $fault" ] || fail "standard error does not start with the message"
  grep -q '^Called from ' "$work/err" || fail "no call stack"
  # The stack starts where the error was made, not in the error machinery.
  sed -n 2p "$work/err" | grep -qv 'rt::CallStack\|rt::Error' || fail "the stack starts in the error machinery"
  grep -q '^Called from main$' "$work/err" || fail "the stack does not reach main"
}

case "$scenario" in
  screen-1920x1080)
    check_screen 1920 1080 "Stage Width: 480
Stage Height: 270
Screen Width: 1920
Screen Height: 1080
Screen DPI: <dpi>
Theoretical Scale: 4
Max Scale: 4
Engine Scale: 4x
Algorithm: Stretch to Fit
Scale X: 1
Scale Y: 1"
    ;;
  screen-1366x768)
    check_screen 1366 768 "Stage Width: 480
Stage Height: 270
Screen Width: 1366
Screen Height: 768
Screen DPI: <dpi>
Theoretical Scale: 2
Max Scale: 4
Engine Scale: 2x
Algorithm: Stretch to Fit
Scale X: 1.42291666666667
Scale Y: 1.42222222222222"
    ;;
  fault-start)
    check_fault start 1
    grep -q '^Called from app::ApplicationMain::start()$' "$work/err" || fail "the stack misses the start callback"
    ;;
  fault-frame)
    check_fault frame 1
    # The start-up before it completed: the traces are all there.
    messages | grep -q '^Scale Y: ' || fail "start-up did not complete before the frame"
    ;;
  fault-before-window)
    # No display at all: the message box falls back to standard error.
    start_game env -u DISPLAY -u WAYLAND_DISPLAY PL_FAULT=before-window "$binary"
    wait_game
    [ "$rc" = 255 ] || fail "exit code $rc, expected 255"
    [ "$(cat "$work/err")" = "Error: Injected fault: before-window" ] || fail "standard error"
    [ ! -s "$work/out" ] || fail "start-up went on"
    ;;
  no-display)
    # SDL would fall back to its offscreen driver and run a game no one can see.
    start_game env -u DISPLAY -u WAYLAND_DISPLAY "$binary"
    wait_game
    [ "$rc" != 0 ] || fail "exit code 0 without a display"
    grep -q 'cannot start video: no display could be opened' "$work/err" || fail "no display error on standard error"
    ;;
  no-manifest)
    # The binary alone in a folder (a hard link: its own folder is the working folder).
    mkdir "$work/bare"
    ln "$binary" "$work/bare/pale_lantern" 2>/dev/null || cp "$binary" "$work/bare/pale_lantern"
    start_xvfb 640x360
    start_game "$work/bare/pale_lantern"
    wait_game
    messages | grep -qx 'Warning: Could not load asset manifest (bytes was null)' || fail "no manifest warning"
    # Start-up went on to screen scaling, which needs game.xml.
    [ "$rc" = 1 ] || fail "exit code $rc, expected 1"
    grep -q 'assets/data/game.xml' "$work/err" || fail "the next error is not about game.xml"
    ;;
  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "ok ($scenario)"
