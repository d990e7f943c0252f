// Scene 27 "Scene_Corridor1", the stairs corridor: the four ways out and the four
// pieces of furniture by the ids the room's script uses (the way left lies over the
// bedroom door's left edge, the drawers over the way right's top), the handle on the
// bedroom door, the open drawer, the bowl and the scenery actor the bedroom's chaser
// passes, the types the script creates (the opened drawer, the vision's noise), and the
// random encounters that bring the room's chase.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/ActorTypes.h"
#include "game/rooms/StairsCorridor/Ids.h"

namespace gen {

void addStairsCorridor(GameDescription& g) {
  using namespace scripts::stairs_corridor;
  ensureRoomType(g, OPENED_DRAWER_TYPE, "StairsDrawerOpen", {"Animation 0"}, 40, 24);
  ensureRoomType(g, scripts::actor::Grain, "FilmNoise", {"Animation 0"}, 240, 135);
  RoomScene(g, scripts::kSceneStairsCorridor)
      .region(STAIRS, "Stairs", 180, 180, 140, 40)  // the top steps, above the inventory bar
      .region(RIGHT, "Go right", 420, 60, 60, 160)
      .region(LEFT, "Go left", 0, 60, 70, 160)
      .region(DOOR, "Door", 60, 50, 70, 150)         // under the way left's right edge
      .region(DRAWERS, "Drawers", 280, 80, 150, 50)  // over the way right's top
      .region(SCONCE, "Sconce", 200, 20, 30, 30)
      .region(MIRROR, "Mirror", 250, 20, 40, 50)
      .region(BOWL, "Decorative bowl", 300, 140, 40, 30)
      .actor({HANDLE_ACTOR, 13270, 115, 55, "Scene1", {"Animation 0"}, 10, 10, "Door handle"})
      .actor({OPEN_DRAWER_ACTOR, 13271, 292, 89, "Scene1", {"Animation 0"}, 40, 24, "Open drawer"})
      .actor({BOWL_ACTOR,
              13272,
              302,
              142,
              "Scene2",
              {"Animation 0", "Animation 1", "Animation 2"},
              36,
              26,
              "Decorative bowl"})
      .actor({CABINET, 13273, 145, 70, "Scene1", {"Animation 0"}, 40, 80, "Cabinet"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"number", "VisionIntro", "0"})
      .attribute({"bool", "Stairs_DrawerOpen", "false"})
      .attribute({"bool", "Glue_PickedUp", "false"})
      .attribute({"bool", "DoorHandle_PickedUp", "false"})
      .attribute({"number", "Stairs_VaseState", "0"});
}

}  // namespace gen
