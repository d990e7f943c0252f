// Scene 31 "Scene_Hall01_Intro": the entrance hall as the player first walks in.
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addArrivalHall(GameDescription& g) {
  RoomScene(g, 31)
      .region(0, "Stairs", 250, 40, 130, 110)  // over the dining-room door's left edge
      .region(5, "Dining room door", 360, 70, 50, 120)
      .region(1, "Closet door", 20, 70, 50, 120)
      .region(2, "To livingroom", 90, 60, 60, 140)
      .region(4, "Fireplace", 170, 120, 70, 70)
      .region(3, "Painting", 175, 40, 60, 50)
      .region(6, "Turn around", 200, 195, 80, 25)
      .inventoryBar(30);
}

}  // namespace gen
