// Scene 26 "Scene_Corridor3", the east corridor: the hotspots by the ids the room's
// script uses (the studio door lies over the wooden box's right edge), the box that
// opens, the wallpaper piece, the actor shown once the studio door is unlocked and the
// scenery actor the chasers pass, and the random encounters that bring the room's chase.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addEastCorridor(GameDescription& g) {
  RoomScene(g, kEastCorridorScene)
      .region(0, "Wallpaper", 30, 60, 60, 80)
      .region(1, "Door", 110, 40, 60, 160)
      .region(2, "Door", 300, 40, 70, 170)    // over the box's right edge
      .region(3, "Go back", 0, 210, 480, 10)  // the floor above the inventory bar
      .region(4, "Wooden box", 260, 170, 60, 40)
      .region(6, "Drawers", 400, 120, 70, 60)
      .actor({4, 13260, 262, 172, "Scene1", {"Animation 0", "Open"}, 40, 30, "Wooden box"})
      .actor({5, 13261, 35, 65, "Scene1", {"Animation 0"}, 50, 70, "Wallpaper"})
      .actor({7, 13262, 310, 50, "Scene1", {"Animation 0"}, 40, 40, "Open studio door"})
      .actor({10, 13263, 190, 80, "Back", {"Animation 0"}, 40, 60, "Cabinet"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "StudioDoorUnlocked", "false"})
      .attribute({"bool", "SmallBox_Open", "false"})
      .attribute({"bool", "StudioDrawerKey_PickedUp", "false"})
      .attribute({"bool", "Corridor3_Wallpaper_Removed", "false"});
}

}  // namespace gen
