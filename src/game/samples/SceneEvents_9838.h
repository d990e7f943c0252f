#pragma once
// The sample parlour (scene 9838, "Sample_Parlour"), a room that no room of the game
// leads to, built only from the room kit: hover labels over overlapping hotspots, both
// ways of clicking a hotspot, replies with and without an item, a pickup, the lens, a
// click-driven cut-scene with a timed part, two exits (one with a door and a chase
// rule), and a chase with its chain and its death table. The kit's tests play it.

#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_9838 : public RoomScript {
  RT_OBJECT(SceneEvents_9838)
 public:
  void init() override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void mirror();
  void takeCandle();
  void chest();
  void openChest();
};

}  // namespace scripts
