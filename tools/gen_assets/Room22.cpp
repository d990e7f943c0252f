// Scene 22 "Scene_Livingroom1": the living room's regions (named by their hover labels),
// its radio, plant, bookcase drawer and newspaper, the random encounters, and the game
// attributes its text reads.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/LivingRoom/Ids.h"

namespace gen {

// Each of the four actors has the same corner and size as its region (the radio at (320, 150), 30
// by 20), so its picture covers exactly the spot that is clicked.
void addLivingRoom(GameDescription& g) {
  using namespace scripts::living_room;
  // The bookcase door's region starts at y 142, just below the bookcase's region, which ends at
  // 138, so the two never overlap. The two ways out take the strips x 0 to 50 and x 440 to 480,
  // from y 40 to 220.
  RoomScene(g, scripts::kSceneLivingRoom)
      .region(TO_HALL_DOOR, "To hall", 0, 40, 50, 180)
      .region(WAY_RIGHT, "Go right", 440, 40, 40, 180)
      .region(BOOKCASE, "Bookcase", 60, 30, 90, 108)
      .region(DRAWER, "Bookcase door", 70, 142, 70, 40)
      .region(PLANT, "Plant", 270, 110, 30, 50)
      .region(RADIO, "Radio", 320, 150, 30, 20)
      .region(CURTAIN, "Curtain", 170, 30, 80, 90)
      .region(NEWSPAPER, "Newspaper", 200, 200, 40, 20)
      .actor({RADIO_ACTOR, 13220, 320, 150, "Scene2", {"Animation 0"}, 30, 20, "Radio"})
      .actor({PLANT_ACTOR, 13221, 270, 110, "Scene2", {"Animation 0", "Animation 1"}, 30, 50, "Plant"})
      .actor({DRAWER_ACTOR, 13222, 70, 142, "Scene2", {"Closed", "Open"}, 70, 40, "Bookcase door"})
      .actor({NEWSPAPER_ACTOR, 13223, 200, 200, "Scene2", {"Animation 0"}, 40, 20, "Newspaper"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "Living1PuzzleSolved", "false"})
      .attribute({"bool", "WiresPuzzle_Solved", "false"})
      .attribute({"bool", "StudioDoorKey_PickedUp", "false"})
      .attribute({"bool", "Radio_PickedUp", "false"})
      .attribute({"bool", "JournalPage09_PickedUp", "false"})
      .attribute({"bool", "JournalPage02_Read", "false"})
      .attribute({"bool", "JournalPage03_Read", "false"})
      .attribute({"number", "Mandrake_State", "0"});
}

}  // namespace gen
