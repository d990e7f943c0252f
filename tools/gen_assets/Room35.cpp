// Scene 35 "Scene_Livingroom2", the second living room: the two "Go back" regions on
// the left edge (0 only labels, 1 leads back), the fireplace tools, the grandfather clock's face, body
// and door, the cupboards, the piano, the plate, the armchair with the note (actor 9),
// the spots around the toy soldier's place (14) and the remains' (15), and the
// monster's region (16) over its body at (154, 70). The types the room creates: the
// monster's body 365 (with "Dead") and head 527, the toy soldier 621, the head of the
// first encounter 1081, the remains 836, and the two bodies that fly: the uncle's head
// 843 and the dentures 803, in a scene with gravity; and the random encounters, which
// end a chase that followed the player in.

#include <string>

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/SecondLivingRoom/Ids.h"

namespace gen {

namespace {

// A dynamic body with a box on each animation; the dentures may turn.
void makeBody(GameDescription& g, int type, const std::string& name, int w, int h, bool turns) {
  ensureRoomType(g, type, name, {"Animation 0"}, w, h);
  const std::string sw = std::to_string(w), sh = std::to_string(h);
  for (auto& t : g.actorTypes) {
    if (t.id != type) continue;
    t.physicsMode = 0;
    t.bodytype = "2";
    t.ignoreGravity = false;
    t.fixedRotation = !turns;
    for (auto& sprite : g.sprites)
      if (sprite.id == t.sprite)
        for (auto& a : sprite.animations)
          a.shapes = {{"poly", 0, -1000, false, "4,0,0," + sw + ",0," + sw + "," + sh + ",0," + sh}};
  }
}

// The type's frames in a colour of their own (the remains stand out from the monster's
// parts, so that a screenshot tells them apart).
void paint(GameDescription& g, int type, uint32_t colour) {
  for (auto& t : g.actorTypes)
    if (t.id == type)
      for (auto& sprite : g.sprites)
        if (sprite.id == t.sprite) sprite.color = colour;
}

}  // namespace

void addSecondLivingRoom(GameDescription& g) {
  using namespace scripts::second_living_room;
  ensureRoomType(g, type::BODY, "MonsterBody", {"Idle", "Dead"}, 156, 110);
  ensureRoomType(g, type::HEAD, "MonsterHead", {"Idle", "Angry", "Eating", "Vomiting"}, 110, 90);
  ensureRoomType(g, type::TOY_SOLDIER, "ToySoldier", {"Animation 0", "Animation 1"}, 24, 24);
  ensureRoomType(g, type::FIRST_HEAD, "FirstEncounterHead", {"Animation 0"}, 80, 60);
  ensureRoomType(g, type::REMAINS, "MonsterRemains", {"Animation 0"}, 40, 24);
  paint(g, type::REMAINS, 0xFF30C050);
  makeBody(g, type::FLYING_HEAD, "UncleHead", 40, 40, false);
  makeBody(g, type::DENTURES, "Dentures", 20, 12, true);
  RoomScene room(g, scripts::kSceneSecondLivingRoom);
  room.region(GO_BACK_LABEL, "Go back", 0, 20, 35, 95)
      .region(WAY_BACK, "Go back", 0, 120, 35, 100)  // clear of the inventory's slots
      .region(FIREPLACE_TOOLS, "Fireplace tools", 60, 140, 40, 60)
      .region(CLOCK_FACE, "Clock face", 420, 40, 40, 40)
      .region(CLOCK, "Clock", 420, 80, 40, 90)
      .region(CLOCK_DOOR, "Clock door", 420, 170, 40, 40)
      .region(FIRST_CUPBOARD, "Cupboard", 100, 165, 45, 55)
      .region(SECOND_CUPBOARD, "Cupboard", 150, 165, 45, 55)
      .region(PIANO, "Piano", 330, 90, 90, 55)
      .region(PLATE, "Decorative plate", 50, 30, 44, 30)
      .region(ARMCHAIR, "Armchair", 200, 165, 50, 55)
      .region(SOLDIER_SPOT, "Soldier's place", 350, 150, 50, 60)
      .region(REMAINS_SPOT, "Remains", 300, 175, 45, 45)
      .region(MONSTER, "?!?!", 160, 70, 160, 100)
      .actor({SIDE_TABLE, 13350, 20, 100, "Scene2", {"Animation 0"}, 30, 30, "Side table"})
      .actor({NOTE_ACTOR, 13351, 215, 178, "Scene2", {"Animation 0"}, 16, 12, "Note"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"number", "Fogna_Status", "0"})
      .attribute({"bool", "Escaped_From_vero", "false"})
      .attribute({"bool", "JournalPage03_PickedUp", "false"});
  room.scene().gravityY = 10;
}

}  // namespace gen
