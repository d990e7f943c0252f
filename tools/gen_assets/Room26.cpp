// Scene 26 "Scene_Corridor3", the east corridor: the hotspots by the ids the room's
// script uses (the studio door lies over the wooden box's right edge), the box that
// opens, the wallpaper piece, the actor shown once the studio door is unlocked and the
// scenery actor the chasers pass, and the random encounters that bring the room's chase.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/rooms/EastCorridor/Ids.h"

namespace gen {

void addEastCorridor(GameDescription& g) {
  using namespace scripts::east_corridor;
  RoomScene(g, scripts::kSceneEastCorridor)
      .region(WALLPAPER, "Wallpaper", 30, 60, 60, 80)
      .region(SECOND_DOOR, "Door", 110, 40, 60, 160)
      .region(STUDIO_DOOR, "Door", 300, 40, 70, 170)  // over the box's right edge
      .region(BACK, "Go back", 0, 210, 480, 10)       // the floor above the inventory bar
      .region(BOX, "Wooden box", 260, 170, 60, 40)
      .region(DRAWERS, "Drawers", 400, 120, 70, 60)
      .actor({BOX_ACTOR, 13260, 262, 172, "Scene1", {"Animation 0", "Open"}, 40, 30, "Wooden box"})
      .actor({WALLPAPER_ACTOR, 13261, 35, 65, "Scene1", {"Animation 0"}, 50, 70, "Wallpaper"})
      .actor({OPEN_STUDIO_DOOR, 13262, 310, 50, "Scene1", {"Animation 0"}, 40, 40, "Open studio door"})
      .actor({CABINET, 13263, 190, 80, "Back", {"Animation 0"}, 40, 60, "Cabinet"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "StudioDoorUnlocked", "false"})
      .attribute({"bool", "SmallBox_Open", "false"})
      .attribute({"bool", "StudioDrawerKey_PickedUp", "false"})
      .attribute({"bool", "Corridor3_Wallpaper_Removed", "false"});
}

}  // namespace gen
