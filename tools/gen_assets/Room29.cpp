// Scene 29 "Scene_DiningRoom": the dining room of the first visit and of the chase,
// with the room set that its atmosphere needs (the shadow overlay that the heartbeat
// darkens, the film noise and the lens).
#include "DesignedBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/DiningRoom/Ids.h"

namespace gen {

namespace {
constexpr int kCandleGlowType = 13293;  // the candle's glow, drawn as a warm light
}  // namespace

void addDiningRoom(GameDescription& g) {
  using namespace scripts::dining_room;
  RoomScene room(g, scripts::kSceneDiningRoom);
  room.region(DOOR, "Door", 400, 50, 60, 150)
      .region(CANDLE_HOLDER, "Candle holder", 300, 110, 30, 40)
      .region(AUNT_AT_1, "Aunt Hillary?!", 150, 60, 60, 90)
      .region(AUNT_AT_2, "Aunt Hillary?!", 125, 20, 50, 70)
      .region(AUNT_AT_3, "Aunt Hillary?!", 180, 20, 50, 70)
      .region(LIFELESS_AUNT, "Aunt Hillary", 140, 160, 100, 50)
      .region(TEACUP, "Teacup", 250, 140, 25, 20)
      .actor({SHADOW_OVERLAY, kRoomShadowType, 0, 0, "Scene3", {"Animation 0"}, 480, 270})
      .actor({TABLE, 13290, 130, 140, "Scene2", {"Table"}, 200, 56, "Table"})
      .actor({CANDLE_HOLDER_ACTOR, 13291, 300, 110, "Scene2", {"Candle holder"}, 30, 40, "Candle holder"})
      .actor({CANDLE_FLAME, 13292, 305, 90, "Scene2", {"Flame"}, 20, 20, "Flame"})
      .actor({CANDLE_GLOW, kCandleGlowType, 295, 85, "Scene2", {"Glow"}, 40, 40, "CandleGlowOverlay"})
      .actor({TEA_SET, 13294, 250, 140, "Scene2", {"Tea set", "Bloody"}, 25, 20, "Teacup"})
      .actor({CHAIR, 13295, 84, 110, "Scene2", {"Chair"}, 40, 60, "Chair"})
      .actor({CUPBOARD, 13296, 20, 40, "Scene1", {"Cupboard"}, 60, 120, "Cupboard"})
      .actor({RUG, 13297, 250, 196, "Scene1", {"Rug"}, 160, 24, "Rug"})
      .actor({HALL_DOOR, 13298, 330, 14, "Scene1", {"Hall door", "Animation 1"}, 40, 80, "Hall door"})
      .inventoryBar(30)
      .with(kNoiseBehaviour)
      .with(kLensBehaviour);
  // The heartbeat darkens the room through its shadow overlay.
  for (auto& snippet : room.scene().snippets)
    if (snippet.behavior == kHeartbeatBehaviour) snippet.values = {{"0", std::to_string(SHADOW_OVERLAY)}};
  ensureRoomType(g, AUNT_AT_TABLE_TYPE, "AuntAtTable", {"Animation 0"}, 64, 96);
  // The candle's glow is a warm, faint light over the candle holder, not a box.
  for (auto& t : g.actorTypes)
    if (t.id == kCandleGlowType)
      for (auto& sprite : g.sprites)
        if (sprite.id == t.sprite) sprite.color = 0x40F0C060;
  ensureRoomType(g, PHONE_TYPE, "Phone", {"Animation 0"}, 16, 24);
  ensureRoomType(g, PHONE_TEXT_TYPE, "PhoneText", {"Animation 0"}, 60, 12);
  for (const GameAttributeDesc& a : std::vector<GameAttributeDesc>{
           {"bool", "Vero_Dead", "false"},
           {"bool", "Escaped_From_vero", "false"},
           {"bool", "Chased_By_Vero", "false"},
           {"bool", "Kitchen_Scene01", "false"},
           {"bool", "Pasta_Eaten", "false"},
           {"bool", "CandleHolder_PickedUp", "false"},
           {"bool", "TutorialEnabled", "true"},
           {"number", "GameOverHint", "0"},
       })
    room.attribute(a);
}

}  // namespace gen
