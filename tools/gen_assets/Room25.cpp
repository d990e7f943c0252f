// Scene 25 "Scene_Hall02", the front-door side of the hall: its nine hotspots, the
// luggage ("Open" once opened, then at (50, 175)) and the game attributes its script
// reads (the ids in src/game/rooms/FrontDoor/Ids.h). The two ways back lie at the
// stage's left and right edges, clear of the inventory and the pause corner.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/FrontDoor/Ids.h"

namespace gen {

void addFrontDoorSide(GameDescription& g) {
  using namespace scripts::front_door;
  RoomScene(g, scripts::kSceneFrontDoor)
      .region(WINDOW, "Glass", 320, 40, 50, 70)
      .region(WAY_BACK, "Turn around", 0, 120, 40, 90)
      .region(PORTRAIT, "Painting", 90, 30, 50, 60)
      .region(LUGGAGE, "Luggage", 40, 160, 60, 50)
      .region(MIRROR, "Mirror", 380, 40, 40, 70)
      .region(UMBRELLA_STAND, "Umbrella stand", 150, 150, 44, 60)
      .region(OPEN_LUGGAGE, "Loggage", 45, 170, 60, 40)
      .region(WAY_BACK_TOO, "Turn around", 440, 120, 40, 80)
      .region(FRONT_DOOR, "Door", 210, 40, 80, 150)
      .actor({LUGGAGE_ACTOR, 13250, 45, 165, "Scene2", {"Animation 0", "Open"}, 60, 40, "Luggage"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "Hall2_LuggageOpen", "false"})
      .attribute({"bool", "Sock_PickedUp", "false"})
      .attribute({"bool", "Thread_PickedUp", "false"})
      .attribute({"number", "JournalPage11_Status", "0"});
}

}  // namespace gen
