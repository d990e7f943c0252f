#include "DesignedBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addSampleParlour(GameDescription& g) {
  RoomScene(g, kParlourScene, "Sample_Parlour", 0xFF2A2220)
      .region(0, "Door", 400, 60, 60, 140)
      .region(1, "Window", 40, 30, 120, 90)
      .region(2, "Painting", 140, 40, 50, 60)  // over the window's right edge
      .region(3, "Clock", 200, 40, 60, 120)
      .region(4, "Pendulum", 215, 110, 30, 40)  // inside the clock
      .region(5, "Candle", 300, 150, 20, 30)
      .region(6, "Chest", 120, 180, 80, 50)
      .region(7, "Way on", 0, 200, 40, 60)
      .region(8, "Mirror", 300, 40, 40, 60)
      .actor({1, 12990, 300, 150, "Scene2", {"Lit"}, 20, 30, "Candle"})
      .actor({2, 12991, 120, 180, "Scene2", {"Closed", "Open"}, 80, 50, "Chest"})
      .with(kLensBehaviour)
      .attribute({"bool", "Candle_PickedUp", "false"})
      .attribute({"bool", "Sample_ChestOpen", "false"})
      .attribute({"bool", "Sample_PendulumTouched", "false"})
      .attribute({"bool", "Sample_WayBlocked", "false"});
}

}  // namespace gen
