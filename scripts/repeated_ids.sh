#!/usr/bin/env bash
# Lists the ids of the game layer (src/game and tools/gen_assets) that are written as bare
# numbers in more than one place, so that each can be given one name (src/game/ids/ for
# sounds, actor types and scenes; a room's own header for its regions and scene actors).
#
# It looks only where a number is plainly an id:
#   sound       kit::playOnChannel/loopOnChannel/playOnFreeChannel(N, sound(N, Sound{N / Sound X{N,
#               NAME_SOUND = N, catchSound/countedSound/sound = N in designated initialisers
#   actor type  create(N, createOnLayer(N, actorType(N, ...OfType(N, ensureRoomType(g, N
#   scene       switchToScene(N, sceneExists(N, RoomScene(g, N, scene list rows {N, "Scene_...
#   region      members of an `enum Region`, NAME_REGION = N, and gen's .region(N  (per room)
#   scene actor sceneActor(N and gen's .actor({N  (per room)
# Regions and scene actors are keyed by their room (the scene id in the file name:
# SceneEvents_<n>*, Room<n>.cpp), since region 5 of one room is not region 5 of another.
# Ids defined by name (`AuntStepNear = 1144`) do not match these patterns, so a number
# written once in src/game/ids/ and used by name elsewhere is not reported. It is a
# maintainer's aid, not a proof: an id passed through a variable is not seen.
#
# Usage: scripts/repeated_ids.sh [--check]
#   prints each repeated id with its places and a count; exits 0, or with --check
#   exits 1 when any id repeats.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
[[ "${1:-}" == "--check" ]] && check=1

cd "$root"
find src/game tools/gen_assets -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 awk -v check="$check" '
    function room(file,   m) {
      if (match(file, /SceneEvents_[0-9]+/)) return substr(file, RSTART + 12, RLENGTH - 12)
      if (match(file, /\/Room[0-9]+\.cpp$/)) return substr(file, RSTART + 5, RLENGTH - 9)
      return "?"
    }
    function add(kind, num, where) {
      key = kind " " num
      if (!(key in places)) { order[++n] = key; places[key] = "" }
      places[key] = places[key] "\n    " where
      count[key]++
    }
    # Every match of re on the line: the first number in each match is the id.
    function scan(kind, re, keyed,   s, m, num) {
      s = $0
      while (match(s, re)) {
        m = substr(s, RSTART, RLENGTH)
        s = substr(s, RSTART + RLENGTH)
        match(m, /[0-9]+/)
        num = substr(m, RSTART, RLENGTH)
        add(kind (keyed ? " of room " room(FILENAME) : ""), num, FILENAME ":" FNR)
      }
    }
    FNR == 1 { inRegion = 0 }
    /^[ \t]*\/\// { next }
    {
      scan("sound", "(playOnChannel|loopOnChannel|playOnFreeChannel|[^A-Za-z_]sound)\\([ \t]*[0-9]+", 0)
      scan("sound", "Sound[ \t]*[A-Za-z_]*[ \t]*\\{[ \t]*[0-9]+", 0)
      scan("sound", "[A-Z_]*SOUND[A-Z_]*[ \t]*=[ \t]*[0-9]+", 0)
      scan("sound", "\\.(catchSound|countedSound|sound|soundLater)[ \t]*=[ \t]*[0-9]+", 0)
      scan("actor type", "([^A-Za-z_]create|createOnLayer|actorType|OfType)\\([ \t]*[0-9]+", 0)
      scan("actor type", "ensureRoomType\\(g,[ \t]*[0-9]+", 0)
      scan("scene", "(switchToScene|sceneExists)\\([ \t]*[0-9]+", 0)
      scan("scene", "RoomScene\\(g,[ \t]*[0-9]+", 0)
      scan("scene", "\\{[ \t]*[0-9]+,[ \t]*\"(Scene_|Intro_|GameOver_|Title_|Journal_|aaa )", 0)
      scan("scene actor", "sceneActor\\([ \t]*[0-9]+", 1)
      scan("scene actor", "\\.actor\\(\\{[ \t]*[0-9]+", 1)
      scan("region", "\\.region\\([ \t]*[0-9]+", 1)
      scan("region", "[A-Z_]*REGION[A-Z_]*[ \t]*=[ \t]*[0-9]+", 1)
      if ($0 ~ /enum[ \t]+Region/) inRegion = 1
      if (inRegion) scan("region", "[A-Z][A-Z_0-9]*[ \t]*=[ \t]*[0-9]+", 1)
      if (inRegion && $0 ~ /}/) inRegion = 0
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
    }'
