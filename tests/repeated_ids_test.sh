#!/usr/bin/env bash
# The repeated-ids check: it reports exactly the ids of a probe tree that are written
# bare in two places of one key (a room's regions and scene actors keyed by the room,
# sounds and actor types by the game), and the project's own tree has none.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../scripts/repeated_ids.sh"
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT

mkdir -p "$probe"/{src/game/rooms/Cellar,src/game/kit,tools/gen_assets,tests/game/rooms/Cellar,tests/game/kit,tests/support/game}
# The room's ids, written once by name...
cat >"$probe/src/game/rooms/Cellar/Ids.h" <<'SRC'
enum Region : int32_t {
  STAIRS = 1,
  BARREL = 2,  // the barrel
};
enum SceneActor : int32_t {
  LAMP = 4,
};
SRC
cat >"$probe/src/game/rooms/Cellar/SceneEvents_70.cpp" <<'SRC'
constexpr ActorRef LAMP_PROP = sceneActor(LAMP);
constexpr RoomExit UP{.target = "Scene_Hall01", .sound = 430};
SRC
# ...and again bare in the generator file and the room's test.
cat >"$probe/tools/gen_assets/Room70.cpp" <<'SRC'
  RoomScene(g, kCellarScene).region(STAIRS, "Stairs", 0, 0, 10, 10).region(2, "Barrel", 0, 0, 5, 5);
SRC
cat >"$probe/tools/gen_assets/Room71.cpp" <<'SRC'
  RoomScene(g, 71).region(2, "Crate", 0, 0, 5, 5);  // region 2 of another room
SRC
cat >"$probe/tests/game/rooms/Cellar/cellar_test.cpp" <<'SRC'
  EXPECT_FALSE(room.sceneActor(4));
  EXPECT_EQ(room.soundsPlayed().back(), "430@10");  // a record read, not a sound played
SRC
cat >"$probe/tests/game/kit/kit_test.cpp" <<'SRC'
  // kit::play({430, 10}) in a comment is not counted
  EXPECT_EQ(game.actorsOfType(67).size(), 1u);
  at(0, play({430, 10}));
SRC
cat >"$probe/src/game/kit/Chaser.cpp" <<'SRC'
  create(67, 0, 0, "Back", CHASER);
SRC

if "$check" --check "$probe" >"$probe/report.txt"; then
  echo "FAIL: the probe tree passed the check" >&2
  exit 1
fi
expected="actor type 67 written 2 times:
    src/game/kit/Chaser.cpp:1
    tests/game/kit/kit_test.cpp:2
region of room 70 2 written 2 times:
    src/game/rooms/Cellar/Ids.h:3
    tools/gen_assets/Room70.cpp:1
scene actor of room 70 4 written 2 times:
    src/game/rooms/Cellar/Ids.h:6
    tests/game/rooms/Cellar/cellar_test.cpp:1
sound 430 written 2 times:
    src/game/rooms/Cellar/SceneEvents_70.cpp:2
    tests/game/kit/kit_test.cpp:3
repeated ids: 4"
if [[ "$(cat "$probe/report.txt")" != "$expected" ]]; then
  echo "FAIL: the check reported" >&2
  cat "$probe/report.txt" >&2
  echo "instead of" >&2
  echo "$expected" >&2
  exit 1
fi

"$check" --check
