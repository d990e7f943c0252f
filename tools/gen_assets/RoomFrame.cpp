// What every room shares in the game data: the actor types with the ids the rooms'
// texts give (the pointer probe 1162 and the click probe 1040, which must really enter
// the rooms' regions, the lens probe 243, and the two chasers with their animations,
// the aunt and the monster of game/ids/ActorTypes.h; the shadow overlay 381 is the
// pause menus' shade), and the game attributes of the room frame.

#include <string>
#include <vector>

#include "DescriptionEdits.h"
#include "RoomScenes.h"
#include "game/ids/ActorTypes.h"

namespace gen {

namespace {

// The probes' collision group: it collides with nothing but regions.
constexpr int kProbeGroup = 10;

// A small sensor box at the frame's top-left corner, so that a probe placed at a point
// is in exactly the regions that hold that point (give or take its size).
ShapeDesc sensorBox(int side) {
  const std::string s = std::to_string(side);
  return {"poly", 0, -1000, true, "4,0,0," + s + ",0," + s + "," + s + ",0," + s};
}

// A type whose actors enter regions: a body of the physics world with a sensor box on
// every animation, kept awake in a paused game (the hover labels of some rooms work
// under the pause menu).
void makeProbe(GameDescription& g, int type, const std::string& name, int frame, int sensor) {
  ensureRoomType(g, type, name, {"Animation 0"}, frame, frame);
  for (auto& t : g.actorTypes) {
    if (t.id != type) continue;
    t.physicsMode = 0;
    t.bodytype = "2";
    t.gid = kProbeGroup;
    t.ignoreGravity = true;
    t.pausable = false;
    for (auto& sprite : g.sprites)
      if (sprite.id == t.sprite)
        for (auto& a : sprite.animations) a.shapes = {sensorBox(sensor)};
  }
}

}  // namespace

void addRoomFrame(GameDescription& g) {
  bool grouped = false;
  for (auto& group : g.groups) grouped = grouped || group.id == kProbeGroup;
  if (!grouped) g.groups.push_back({kProbeGroup, "Cursor"});
  makeProbe(g, 1162, "PointerProbe", 12, 2);
  makeProbe(g, 1040, "ClickProbe", 4, 2);
  makeProbe(g, 243, "LensProbe", 8, 8);
  ensureRoomType(g, scripts::actor::Aunt, "Aunt", {"Standing", "Sitting", "Sitting2", "Death", "Scared"}, 64, 96);
  ensureRoomType(g, scripts::actor::Creature, "Monster", {"Animation 0", "Animation 1", "Animation 2"}, 96, 96);
  for (const GameAttributeDesc& a : std::vector<GameAttributeDesc>{
           {"bool", "Can_Move", "true"},
           {"bool", "Chased", "false"},
           {"number", "ChaseState", "0"},
           {"bool", "Sound_DoorClose", "false"},
           {"bool", "CanTakeSnapshot", "false"},
           {"bool", "Hall1_DoorBrokenFound", "false"},
       })
    addAttributeOnce(g, a);
  // The player can move from the start, as after a new game (the save record declares
  // the flag first, false).
  for (auto& a : g.attributes)
    if (a.name == "Can_Move") a.value = "true";
}

}  // namespace gen
