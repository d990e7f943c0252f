#!/usr/bin/env bash
# Lists the ids of the game layer (src/game, tools/gen_assets and the game's tests in
# tests/game and tests/support/game) that are written as bare numbers in more than one
# place, so that each can be given one name (src/game/ids/ for sounds, actor types and
# scenes; a room's own header for its regions and scene actors).
#
# It looks only where a number is plainly an id:
#   sound       kit::playOnChannel/loopOnChannel/playOnFreeChannel(N, sound(N, Sound{N / Sound X{N,
#               NAME_SOUND = N, catchSound/countedSound/sound = N in designated initialisers,
#               the rows play({N / loop({N / effect({N, and press/release/hover/sting/
#               effect/stepSound = {N
#   actor type  create(N, createOnLayer(N, actorType(N, ...OfType(N, ensureRoomType(g, N
#   scene       switchToScene(N, sceneExists(N, RoomScene(g, N, scene list rows {N, "Scene_...
#   region      members of an enum whose name holds Region (`enum Region : int32_t {`),
#               NAME_REGION = N, and gen's .region(N  (per room)
#   scene actor members of an enum whose name holds Actor but is not an actor-type enum
#               (`enum SceneActor`, or an unnamed enum in `namespace scene_actor`),
#               sceneActor(N and gen's .actor({N  (per room)
# Regions and scene actors are keyed by their room's scene id, since region 5 of one room
# is not region 5 of another: the id in the file name (SceneEvents_<n>*, gen's Room<n>.cpp)
# or, for a file under src/game/rooms/<Room>/ without one (the room's Ids.h) or under
# tests/game/rooms/<Room>/ (the room's tests), the id of the SceneEvents_<n> files in
# src/game/rooms/<Room>/. So a room's Ids.h, its script files, its generator file and its
# tests share a key, and an id named in Ids.h and written bare again in the room's script,
# generator file or tests is reported.
# Ids defined by name (`AuntStepNear = 1144`) do not match these patterns, so a number
# written once in src/game/ids/ and used by name elsewhere is not reported. It is a
# maintainer's aid, not a proof: an id passed through a variable is not seen.
#
# Usage: scripts/repeated_ids.sh [--check] [TREE]
#   prints each repeated id of the tree (default: this checkout) with its places and a
#   count; exits 0, or with --check exits 1 when any id repeats. The test command runs
#   it with --check (the CTest entry repeated_ids, tests/repeated_ids_test.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [[ "${1:-}" == "--check" ]]; then
  check=1
  shift
fi
[[ $# -gt 0 ]] && root="$1"

cd "$root"
# The scene id of each room folder: "<folder>=<n>;..." for the folders whose
# SceneEvents_<n> files all carry one id.
folders=""
for dir in src/game/rooms/*/; do
  ids=$(find "$dir" -maxdepth 1 -name 'SceneEvents_*' -printf '%f\n' | grep -o '^SceneEvents_[0-9]*' | sort -u)
  [[ $(printf '%s' "$ids" | grep -c .) == 1 ]] && folders+="${dir%/}=${ids#SceneEvents_};"
done

find src/game tools/gen_assets tests/game tests/support/game -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 awk -v check="$check" -v folders="$folders" '
    BEGIN {
      n = split(folders, pairs, ";")
      for (i = 1; i <= n; i++)
        if (split(pairs[i], kv, "=") == 2) folderRoom[kv[1]] = kv[2]
      n = 0
    }
    function room(file,   dir) {
      if (match(file, /SceneEvents_[0-9]+/)) return substr(file, RSTART + 12, RLENGTH - 12)
      if (match(file, /\/Room[0-9]+\.cpp$/)) return substr(file, RSTART + 5, RLENGTH - 9)
      if (match(file, /^(src|tests)\/game\/rooms\/[^\/]+\//)) {
        dir = substr(file, 1, RLENGTH - 1)
        sub(/^tests\//, "src/", dir)
        if (dir in folderRoom) return folderRoom[dir]
      }
      return "?"
    }
    function add(kind, num, where) {
      key = kind " " num
      if (!(key in places)) { order[++n] = key; places[key] = "" }
      places[key] = places[key] "\n    " where
      count[key]++
    }
    # Every match of re on the line: the first number in each match (after its "=", if
    # any, so that a name such as STEP_3 = 9 gives 9) is the id.
    function scan(kind, re, keyed,   s, m, num) {
      s = $0
      while (match(s, re)) {
        m = substr(s, RSTART, RLENGTH)
        s = substr(s, RSTART + RLENGTH)
        if (index(m, "=")) m = substr(m, index(m, "=") + 1)
        match(m, /[0-9]+/)
        num = substr(m, RSTART, RLENGTH)
        add(kind (keyed ? " of room " room(FILENAME) : ""), num, FILENAME ":" FNR)
      }
    }
    FNR == 1 { inRegion = 0; inActor = 0; actorNamespace = 0 }
    /^[ \t]*\/\// { next }
    {
      scan("sound", "(playOnChannel|loopOnChannel|playOnFreeChannel|[^A-Za-z_]sound)\\([ \t]*[0-9]+", 0)
      scan("sound", "Sound[ \t]*[A-Za-z_]*[ \t]*\\{[ \t]*[0-9]+", 0)
      scan("sound", "[A-Z_]*SOUND[A-Z_]*[ \t]*=[ \t]*[0-9]+", 0)
      scan("sound", "\\.(catchSound|countedSound|sound|soundLater)[ \t]*=[ \t]*[0-9]+", 0)
      scan("sound", "(play|loop|effect)\\(\\{[ \t]*[0-9]+", 0)
      scan("sound", "\\.(press|release|hover|sting|effect|stepSound)[ \t]*=[ \t]*\\{[ \t]*[0-9]+", 0)
      scan("actor type", "([^A-Za-z_]create|createOnLayer|actorType|OfType)\\([ \t]*[0-9]+", 0)
      scan("actor type", "ensureRoomType\\(g,[ \t]*[0-9]+", 0)
      scan("scene", "(switchToScene|sceneExists)\\([ \t]*[0-9]+", 0)
      scan("scene", "RoomScene\\(g,[ \t]*[0-9]+", 0)
      scan("scene", "\\{[ \t]*[0-9]+,[ \t]*\"(Scene_|Intro_|GameOver_|Title_|Journal_|aaa )", 0)
      scan("scene actor", "sceneActor\\([ \t]*[0-9]+", 1)
      scan("scene actor", "\\.actor\\(\\{[ \t]*[0-9]+", 1)
      scan("region", "\\.region\\([ \t]*[0-9]+", 1)
      scan("region", "[A-Z_]*REGION[A-Z_]*[ \t]*=[ \t]*[0-9]+", 1)
      # The members of a region or scene-actor enum, their comments left out.
      line = $0
      sub(/\/\/.*/, "", line)
      if (line ~ /namespace[ \t]+scene_actor/) actorNamespace = 1
      if (line ~ /enum[ \t]+[A-Za-z_]*Region/) inRegion = 1
      else if (line ~ /enum[ \t]+[A-Za-z_]*Actor([^A-Za-z_]|$)/ || (actorNamespace && line ~ /enum[^A-Za-z_]/)) {
        inActor = 1
        actorNamespace = 0
      }
      if (inRegion || inActor) {
        saved = $0
        $0 = line
        scan(inRegion ? "region" : "scene actor", "[A-Z][A-Z_0-9]*[ \t]*=[ \t]*[0-9]+", 1)
        $0 = saved
      }
      if ((inRegion || inActor) && line ~ /}/) inRegion = inActor = 0
    }
    END {
      repeats = 0
      for (i = 1; i <= n; i++) {
        key = order[i]
        if (count[key] < 2) continue
        repeats++
        printf "%s written %d times:%s\n", key, count[key], places[key]
      }
      printf "repeated ids: %d\n", repeats
      if (check && repeats) exit 1
    }' || exit 1
