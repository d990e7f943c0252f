// Scene 25 "Scene_Hall02", the front-door side of the hall: its nine hotspots (regions 2
// to 10), the luggage (actor 4, "Open" once opened, then at (50, 175)) and the game
// attributes its script reads. The two ways back lie at the stage's left and right
// edges, clear of the inventory and the pause corner.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addFrontDoorSide(GameDescription& g) {
  RoomScene(g, 25)
      .region(2, "Glass", 320, 40, 50, 70)
      .region(3, "Turn around", 0, 120, 40, 90)
      .region(4, "Painting", 90, 30, 50, 60)
      .region(5, "Luggage", 40, 160, 60, 50)
      .region(6, "Mirror", 380, 40, 40, 70)
      .region(7, "Umbrella stand", 150, 150, 30, 60)
      .region(8, "Loggage", 45, 170, 60, 40)
      .region(9, "Turn around", 440, 120, 40, 80)
      .region(10, "Door", 210, 40, 80, 150)
      .actor({4, 13250, 45, 165, "Scene2", {"Animation 0", "Open"}, 60, 40, "Luggage"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "Hall2_LuggageOpen", "false"})
      .attribute({"bool", "Sock_PickedUp", "false"})
      .attribute({"bool", "Thread_PickedUp", "false"})
      .attribute({"number", "JournalPage11_Status", "0"});
}

}  // namespace gen
