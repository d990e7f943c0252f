// Scene 28 "Scene_Bedroom", the aunt's bedroom: the hotspots by the ids the room's
// script uses, the open drawer (shown once the stuck drawer is opened), the journal on
// the chest, the two scenery actors the chase deaths address, and the random
// encounters, which end a chase that followed the player in.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/rooms/Bedroom/Ids.h"

namespace gen {

void addBedroom(GameDescription& g) {
  using namespace scripts::bedroom;
  RoomScene(g, scripts::kSceneBedroom)
      .region(DOOR, "Door", 0, 40, 50, 180)
      .region(BED, "Bed", 150, 120, 150, 80)
      .region(CURTAIN, "Curtain", 200, 20, 80, 80)
      .region(DRAWER, "Drawer", 330, 150, 50, 30)
      .region(DRAWERS, "Drawers", 320, 100, 70, 40)
      .region(CHEST, "Chest", 60, 170, 80, 50)
      .region(MIRROR, "Mirror", 400, 30, 50, 80)
      .actor({OPEN_DRAWER_ACTOR, 13280, 332, 152, "Scene1", {"Animation 0"}, 46, 26, "Open drawer"})
      .actor({JOURNAL_ACTOR, 13281, 80, 172, "Scene2", {"Animation 0"}, 30, 20, "File folder"})
      .actor({NIGHTSTAND, 13282, 240, 143, "Scene1", {"Animation 0", "Animation 1"}, 40, 40, "Nightstand"})
      .actor({WARDROBE, 13283, 80, 50, "Scene1", {"Animation 0"}, 40, 100, "Wardrobe"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "JustWokeUp", "false"})
      .attribute({"bool", "Bedroom_JournalDialogShow", "true"})
      .attribute({"bool", "BedroomDrawer_Open", "false"})
      .attribute({"bool", "Brush_PickedUp", "false"})
      .attribute({"bool", "BlankPaper_PickedUp", "false"})
      .attribute({"bool", "Journal_PickedUp", "false"})
      .attribute({"bool", "JournalPage01_Read", "false"});
}

}  // namespace gen
