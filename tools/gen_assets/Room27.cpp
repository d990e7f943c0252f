// Scene 27 "Scene_Corridor1", the stairs corridor: the four ways out and the four
// pieces of furniture by the ids the room's script uses (the way left lies over the
// bedroom door's left edge, the drawers over the way right's top), the handle on the
// bedroom door, the open drawer, the bowl and the scenery actor the bedroom's chaser
// passes, the types the script creates (the opened drawer, the vision's noise), and the
// random encounters that bring the room's chase.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addStairsCorridor(GameDescription& g) {
  ensureRoomType(g, 680, "StairsDrawerOpen", {"Animation 0"}, 40, 24);
  ensureRoomType(g, 225, "FilmNoise", {"Animation 0"}, 240, 135);
  RoomScene(g, kStairsCorridorScene)
      .region(0, "Stairs", 180, 180, 140, 40)  // the top steps, above the inventory bar
      .region(1, "Go right", 420, 60, 60, 160)
      .region(2, "Go left", 0, 60, 70, 160)
      .region(3, "Door", 60, 50, 70, 150)      // under the way left's right edge
      .region(4, "Drawers", 280, 80, 150, 50)  // over the way right's top
      .region(5, "Sconce", 200, 20, 30, 30)
      .region(6, "Mirror", 250, 20, 40, 50)
      .region(7, "Decorative bowl", 300, 140, 40, 30)
      .actor({3, 13270, 115, 55, "Scene1", {"Animation 0"}, 10, 10, "Door handle"})
      .actor({5, 13271, 292, 89, "Scene1", {"Animation 0"}, 40, 24, "Open drawer"})
      .actor({7, 13272, 302, 142, "Scene2", {"Animation 0", "Animation 1", "Animation 2"}, 36, 26, "Decorative bowl"})
      .actor({13, 13273, 145, 70, "Scene1", {"Animation 0"}, 40, 80, "Cabinet"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"number", "VisionIntro", "0"})
      .attribute({"bool", "Stairs_DrawerOpen", "false"})
      .attribute({"bool", "Glue_PickedUp", "false"})
      .attribute({"bool", "DoorHandle_PickedUp", "false"})
      .attribute({"number", "Stairs_VaseState", "0"});
}

}  // namespace gen
