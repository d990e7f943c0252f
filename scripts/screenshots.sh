#!/usr/bin/env bash
# Takes the screenshots of docs/screens/ from the game binary on the sample game data,
# under a private Xvfb server at 1920 by 1080 (drawing scale 4), and stores them at half
# size. The game runs on a copy of its data whose start values stage a player's state:
# a game to continue (Current_Scene), a play time (GameTimer) and the hint of a first
# death (GameOverHint); the save menu then saves into slot 1, which the title's load
# list shows.
#
# Usage: scripts/screenshots.sh [build folder, default build/play]
# Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(readlink -f "${1:-build/play}")
out=$(pwd)/docs/screens
work=$(mktemp -d "${TMPDIR:-/tmp}/pl-screens-XXXXXX")
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "screenshots: $*" >&2
  exit 1
}

[ -x "$build/game/pale_lantern" ] || fail "no game in $build (build it first)"
cp -r "$build/game" "$work/game"
python3 - "$work/game/assets/data/game.xml" <<'PY'
import sys
import xml.etree.ElementTree as ET
path = sys.argv[1]
tree = ET.parse(path)
start = {"Current_Scene": "Scene_Studio", "GameTimer": "754", "GameOverHint": "1"}
for element in tree.getroot().find("attributes"):
    if element.get("name") in start:
        element.set("value", start[element.get("name")])
tree.write(path, encoding="utf-8")
PY
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR" "$out"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# Starts the game in a scene ("" for its own first scene) and waits for its window.
start() {
  (cd "$work/game" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ${1:+PL_START_SCENE=$1} ./pale_lantern \
    >"$work/out" 2>"$work/err") &
  game_pid=$!
  for _ in $(seq 1 600); do
    xdotool search --onlyvisible --name "^Pale Lantern PREVIEW\$" >/dev/null 2>&1 && grep -q "Load Atlas" "$work/out" &&
      return
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/err")"
    sleep 0.05
  done
  fail "no game window"
}
stop() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
# A click at a place of the 480 by 270 stage, as a hand makes it.
click() {
  xdotool mousemove "$(($1 * 4))" "$(($2 * 4))"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
# The screen now, at half size, as docs/screens/<name>.png.
shot() {
  xdotool mousemove 1919 1079
  sleep 0.2
  import -window root "$work/shot.png"
  convert "$work/shot.png" -filter Box -resize 50% -strip "$out/$1.png"
  echo "$1"
}

start ""
sleep 3.5
shot splash
stop

start 114
sleep 2.5
shot warning
stop

# The sample room with its hotspots, its pause menu and the save menu; a save into
# slot 1 for the load list.
start 9830
sleep 3
shot room
stop
start 9836
sleep 2
xdotool key Escape
sleep 1.5
shot pause-menu
click 240 102  # Save
sleep 1
shot save-menu
click 238 81  # slot 1
sleep 1.5
stop

start 42
sleep 3
click 240 135  # past the house's rise: the whole menu
sleep 3
shot title
click 443 221  # Settings
sleep 1.2
shot options
click 325 109  # its close button
sleep 1.5
click 394 222  # Credits
sleep 1.2
shot credits
click 445 109  # its close button
sleep 1.5
click 120 174  # Continue
sleep 1.2
shot load-list
stop

start 44
sleep 7
shot intro-slide
stop

start 50
sleep 1.5
click 70 55  # the first page
sleep 3.5
shot journal
stop

start 15
sleep 6
shot game-over
stop
