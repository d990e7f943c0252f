// Scene 55 "Scene_DiningRoom02", the dining room on later visits: the hotspots by the
// ids the room's script uses (the painting of region 4 lies over the window's right
// edge, the honey's region over the teacup's left edge), the teacup, the honey jar and
// the scenery actors whose depth the script sets, the lens, and the random encounters
// that bring the room's chases.

#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/rooms/LaterDiningRoom/Ids.h"

namespace gen {

void addLaterDiningRoom(GameDescription& g) {
  using namespace scripts::later_dining_room;
  RoomScene(g, scripts::kSceneLaterDiningRoom)
      .region(WINDOW, "Window", 30, 20, 120, 90)
      .region(CHAIR, "Chair", 260, 130, 80, 90)
      .region(PAINTING, "Painting", 120, 30, 50, 60)  // over the window's right edge
      .region(PAINTING_TOO, "Painting", 170, 30, 20, 60)
      .region(TO_KITCHEN, "To kitchen", 420, 40, 60, 180)
      .region(HONEY, "Honey", 170, 150, 30, 30)
      .region(TEACUP, "Teacup", 190, 160, 30, 30)    // under the honey's right edge
      .region(BACK, "Turn around", 0, 200, 255, 20)  // the floor above the inventory bar
      .actor({TABLE_END, 13550, 90, 150, "Scene2", {"Animation 0"}, 60, 60, "Table"})
      .actor({TEACUP_ACTOR, 13551, 195, 165, "Scene2", {"Animation 0", "Bloody"}, 20, 20, "Teacup"})
      .actor({FRONT_CHAIR, 13552, 300, 120, "Scene2", {"Animation 0"}, 40, 40, "Chair"})
      .actor({HONEY_ACTOR, 13553, 172, 152, "Scene2", {"Animation 0"}, 24, 24, "Honey"})
      .actor({FAR_DOOR, 13554, 334, 24, "Scene1", {"Animation 0", "Animation 1", "Animation 2"}, 40, 60, "Hall door"})
      .inventoryBar(30)
      .with(kLensBehaviour)
      .with(kEncountersBehaviour)
      .attribute({"bool", "Pasta_Eaten", "false"})
      .attribute({"bool", "TeaCup_PickedUp", "false"})
      .attribute({"bool", "Honey_PickedUp", "false"})
      .attribute({"bool", "WiresPuzzle_Solved", "false"});
}

}  // namespace gen
