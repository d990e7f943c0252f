#!/usr/bin/env bash
# Takes the screenshots of docs/screens/ from the game binary on the sample game data,
# under a private Xvfb server at 1920 by 1080 (drawing scale 4), and stores them at half
# size. The game runs on a copy of its data whose start values stage a player's state:
# a game to continue (Current_Scene), a play time (GameTimer) and the hint of a first
# death (GameOverHint); the save menu then saves into slot 1, which the title's load
# list shows.
#
# Each shot waits for its scene's first presented frame, then for the seconds of the
# scene's own timeline that it shows (the game's time follows the clock), and then for
# a few more frames drawn, so that a loaded machine takes the same pictures.
#
# Usage: scripts/screenshots.sh [build folder, default build/play]
# Needs Xvfb, xdotool and ImageMagick (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(readlink -f "${1:-build/play}")
out=$(pwd)/docs/screens
label="screenshots"
# shellcheck source=../tests/e2e/lib.sh
source tests/e2e/lib.sh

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
# The leak scan of a sanitizer build would only slow the many starts down.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$PL_STORAGE_DIR" "$out"
start_xvfb 1920x1080

# Waits the given seconds of the game's time and then for three frames drawn.
after() {
  nap "$1"
  wait_frames 3
}
# Starts the game in a scene (its own first scene, 61, when none is given), waits for
# the scene's first frame and then the given seconds.
start() {
  start_game env ${1:+PL_START_SCENE=$1} "$work/game/pale_lantern"
  wait_presented "${1:-61}"
  after "$2"
}
stop() {
  kill "$game_pid" 2>/dev/null || true
  wait_game
}
# A click at a place of the 480 by 270 stage, then the given seconds.
click() {
  click_at "$(($1 * 4))" "$(($2 * 4))"
  after "$3"
}
# The screen now, without the pointer, at half size, as docs/screens/<name>.png.
screen() {
  xdotool mousemove --sync 1919 1079
  wait_frames 4
  shot full
  convert "$work/full.png" -filter Box -resize 50% -strip "$out/$1.png"
  echo "$1"
}

start "" 3
screen splash
stop

start 114 2.5
screen warning
stop

# The sample room with its hotspots, its pause menu and the save menu; a save into
# slot 1 for the load list.
start 9830 3
screen room
stop
start 9836 2
xdotool key Escape
after 1.5
screen pause-menu
click 240 102 1  # Save
screen save-menu
click 238 81 1.5  # slot 1
stop

start 42 3
click 240 135 3  # past the house's rise: the whole menu
screen title
click 443 221 1.2  # Settings
screen options
click 325 109 1.5  # its close button
click 394 222 1.2  # Credits
screen credits
click 445 109 1.5  # its close button
click 120 174 1.2  # Continue
screen load-list
stop

start 44 7
screen intro-slide
stop

# Two rooms of the game as a new game finds them.
start 21 3
screen hall
stop
start 22 3
screen living-room
stop

start 50 1.5
click 70 55 3.5  # the first page
screen journal
stop

start 15 6
screen game-over
stop
