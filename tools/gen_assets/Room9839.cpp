// Scene 9839 "Sample_Pantry", the rooms guide's template room: the hotspots by the ids
// the room's script uses, the bottle of milk, the inventory bar, and the random
// encounters that bring the room's chase.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/rooms/Pantry/Ids.h"

namespace gen {

void addPantry(GameDescription& g) {
  using namespace scripts::pantry;
  RoomScene(g, SCENE, "Sample_Pantry", 0xFF242018)
      .region(SHELF, "Shelf", 40, 30, 160, 120)
      .region(MILK, "Milk", 220, 150, 30, 40)
      .region(BACK, "Turn around", 0, 200, 255, 20)  // the floor above the inventory bar
      .actor({MILK_BOTTLE, 12992, 222, 152, "Scene2", {"Animation 0"}, 24, 36, "Milk"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "Milk_PickedUp", "false"});
}

}  // namespace gen
