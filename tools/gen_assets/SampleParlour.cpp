/*
 * Builds the sample parlour from the room kit: nine regions, some overlapping (the painting covers
 * the window's last 20 pixels, the pendulum lies wholly inside the clock), two actors, the lens
 * behaviour and four boolean game attributes that start false.
 */
#include "DesignedBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/samples/ParlourIds.h"

namespace gen {

void addSampleParlour(GameDescription& g) {
  using namespace scripts::sample_parlour;
  RoomScene(g, kParlourScene, "Sample_Parlour", 0xFF2A2220)
      .region(DOOR, "Door", 400, 60, 60, 140)
      .region(WINDOW, "Window", 40, 30, 120, 90)
      .region(PAINTING, "Painting", 140, 40, 50, 60)  // over the window's right edge
      .region(CLOCK, "Clock", 200, 40, 60, 120)
      .region(PENDULUM, "Pendulum", 215, 110, 30, 40)  // inside the clock
      .region(CANDLE, "Candle", 300, 150, 20, 30)
      .region(CHEST, "Chest", 120, 180, 80, 50)
      .region(WAY_ON, "Way on", 0, 200, 40, 60)
      .region(MIRROR, "Mirror", 300, 40, 40, 60)
      .actor({CANDLE_ACTOR, 12990, 300, 150, "Scene2", {"Lit"}, 20, 30, "Candle"})
      .actor({CHEST_ACTOR, 12991, 120, 180, "Scene2", {"Closed", "Open"}, 80, 50, "Chest"})
      .with(kLensBehaviour)
      .attribute({"bool", "Candle_PickedUp", "false"})
      .attribute({"bool", "Sample_ChestOpen", "false"})
      .attribute({"bool", "Sample_PendulumTouched", "false"})
      .attribute({"bool", "Sample_WayBlocked", "false"});
}

}  // namespace gen
