// Scene 31 "Scene_Hall01_Intro": the entrance hall as the player first walks in.
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/Arrival/Ids.h"

namespace gen {

void addArrivalHall(GameDescription& g) {
  using namespace scripts::arrival;
  RoomScene(g, scripts::kSceneArrival)
      .region(STAIRS, "Stairs", 250, 40, 130, 110)  // over the dining-room door's left edge
      .region(DINING_DOOR, "Dining room door", 360, 70, 50, 120)
      .region(CLOSET_DOOR, "Closet door", 20, 70, 50, 120)
      .region(TO_LIVING_ROOM, "To livingroom", 90, 60, 60, 140)
      .region(FIREPLACE, "Fireplace", 170, 120, 70, 70)
      .region(PAINTING, "Painting", 175, 40, 60, 50)
      .region(BEHIND, "Turn around", 200, 195, 80, 25)
      .inventoryBar(30);
}

}  // namespace gen
