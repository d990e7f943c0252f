#!/usr/bin/env bash
# End-to-end checks of how the running game ends when it is not closed through its
# window. A quit signal gives the process a grace of 1.5 s to end by itself, whatever it
# is doing; after that it ends with exit code 0 and says so on standard error. Each
# signal scenario sees the process gone within the grace and a margin for a loaded
# machine, with exit code 0. These scenarios time the process's end, so the sanitizer's
# exit-time leak scan (which stops every thread, the grace's watchdog too) is off for
# them; the other end-to-end checks scan for leaks.
#
# Usage: quit_paths.sh <scenario> <pale_lantern binary>
#   display-lost   the X server is killed under the game: it ends soon with exit
#                  code 1 and a message on standard error
#   sigterm        SIGTERM once the first scene shows: the main loop closes at once
#   sigint         SIGINT as soon as the window is up, while the start callback runs:
#                  the main loop closes before its first frame, or at once
#   sigterm-start  SIGTERM while the start callback is held (PL_FAULT=stuck-start): the
#                  grace runs out and the process says so
#   sigterm-stuck  SIGTERM while a frame never returns (PL_FAULT=stuck-frame): the grace
#                  runs out and the process says so
#   sigterm-held-key  SIGTERM while S is pressed every 4 ms in the sample inventory room,
#                  where each press saves the game (a write and two syncs, often slower than
#                  the presses come): the main loop closes at the signal, not after the
#                  presses queued before it
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label=$scenario
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

grace=1.5
# Room for the watchdog's wake-up, the ending of a large sanitizer process and this
# script's polls on a loaded machine.
margin=3.5
watchdog_message="Quit signal: the process did not end in time; ending it"

# Sends the signal and checks that the process is gone within the grace and the margin
# with exit code 0.
signal_and_expect_end() {
  local signal=$1 sent
  # The frames begun until the signal, counted while the process is stopped; the
  # signal waits for it to go on.
  kill -STOP "$game_pid"
  frames_before=$(frame_count)
  kill -"$signal" "$game_pid"
  sent=$(now_us)
  kill -CONT "$game_pid"
  wait_game "$(awk -v g="$grace" -v m="$margin" 'BEGIN { print g + m }')"
  took=$(seconds_since "$sent")
  [ "$rc" = 0 ] || fail "exit code $rc after SIG$signal, expected 0"
}

# The main loop closed at the signal, rather than running on until the grace ran out:
# at most the frame under way when the signal came, and one more, began after it.
loop_closed_at_once() {
  local last
  last=$(frame_count)
  [ "$last" -le $((frames_before + 2)) ] || fail "the loop ran frames $frames_before to $last after the signal"
}

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_xvfb 640x360
took=""
case "$scenario" in
  display-lost)
    start_game "$binary"
    wait_window "$title"
    wait_trace "^Presented first frame of scene "
    kill -9 "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    wait_game 30
    [ "$rc" = 1 ] || fail "exit code $rc after the display was lost, expected 1"
    grep -q "connection to the display was lost" "$work/err" || fail "no message on standard error"
    ;;
  sigterm)
    start_game "$binary"
    wait_trace "^Presented first frame of scene "
    signal_and_expect_end TERM
    loop_closed_at_once
    ;;
  sigint)
    start_game "$binary"
    wait_window "$title"
    has_trace "^Presented first frame of scene " && echo "note: the first frame was shown before the signal"
    signal_and_expect_end INT
    loop_closed_at_once
    ;;
  sigterm-start)
    start_game env PL_FAULT=stuck-start "$binary"
    wait_trace "^Test hook: the start is held$"
    signal_and_expect_end TERM
    grep -qx "$watchdog_message" "$work/err" || fail "no word of the grace running out on standard error"
    ;;
  sigterm-stuck)
    start_game env PL_FAULT=stuck-frame "$binary"
    wait_trace "^Test hook: the frame is stuck$"
    signal_and_expect_end TERM
    grep -qx "$watchdog_message" "$work/err" || fail "no word of the grace running out on standard error"
    ;;
  sigterm-held-key)
    mkdir -p "$work/store"
    start_game env PL_STORAGE_DIR="$work/store" PL_START_SCENE=9834 "$binary"
    wait_window "$title"
    wait_presented 9834
    # 500 presses, one every 4 ms at most, all sent before the signal: where the saves
    # are slower than that, the game is still working through them.
    xdotool key --delay 4 --repeat 500 s
    wait_until 60 "no save after S" test -s "$work/store/mySave.sol"
    signal_and_expect_end TERM
    if grep -qx "$watchdog_message" "$work/err"; then
      fail "the grace ran out: the loop did not close at the signal"
    fi
    ;;
  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "ok ($scenario${took:+: ended ${took}s after the signal})"
