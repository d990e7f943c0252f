#!/usr/bin/env bash
# End-to-end checks of how the running game ends when it is not closed through its
# window.
#
# Usage: quit_paths.sh <scenario> <pale_lantern binary>
#   display-lost  the X server is killed under the game: it ends within 5 s with exit
#                 code 1 and a message on standard error
#   sigterm       SIGTERM ends it within 2 s with exit code 0
#   sigint        SIGINT ends it within 2 s with exit code 0
#   sigterm-stuck SIGTERM ends it within 2 s with exit code 0 while a frame never
#                 returns (the main loop cannot see the signal)
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label=$scenario
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

start_xvfb 1920x1080
if [ "$scenario" = sigterm-stuck ]; then
  start_game env PL_FAULT=stuck-frame "$binary"
else
  start_game "$binary"
fi
wait_window "$title" "Load Atlas: 1"

case "$scenario" in
  display-lost)
    kill -9 "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    wait_game 5
    [ "$rc" = 1 ] || fail "exit code $rc after the display was lost, expected 1"
    grep -q "connection to the display was lost" "$work/err" || fail "no message on standard error"
    ;;
  sigterm | sigint | sigterm-stuck)
    signal=${scenario%-stuck}
    sleep 0.5  # a stuck frame is reached
    kill -"${signal#sig}" "$game_pid"
    wait_game 2
    [ "$rc" = 0 ] || fail "exit code $rc after ${signal^^}, expected 0"
    ;;
  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
echo "ok ($scenario)"
