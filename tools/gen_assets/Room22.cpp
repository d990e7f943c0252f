// Scene 22 "Scene_Livingroom1": the living room's regions (named by their hover labels),
// its radio, plant, bookcase drawer and newspaper, the random encounters, and the game
// attributes its text reads.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addLivingRoom(GameDescription& g) {
  RoomScene(g, 22)
      .region(0, "To hall", 0, 40, 50, 180)
      .region(1, "Go right", 440, 40, 40, 180)
      .region(3, "Bookcase", 60, 30, 90, 108)
      .region(4, "Bookcase door", 70, 142, 70, 40)
      .region(5, "Plant", 270, 110, 30, 50)
      .region(6, "Radio", 320, 150, 30, 20)
      .region(7, "Curtain", 170, 30, 80, 90)
      .region(8, "Newspaper", 200, 200, 40, 20)
      .actor({4, 13220, 320, 150, "Scene2", {"Animation 0"}, 30, 20, "Radio"})
      .actor({5, 13221, 270, 110, "Scene2", {"Animation 0", "Animation 1"}, 30, 50, "Plant"})
      .actor({9, 13222, 70, 142, "Scene2", {"Closed", "Open"}, 70, 40, "Bookcase door"})
      .actor({13, 13223, 200, 200, "Scene2", {"Animation 0"}, 40, 20, "Newspaper"})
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
