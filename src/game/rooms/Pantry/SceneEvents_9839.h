#pragma once
// The pantry (scene 9839, "Sample_Pantry"): the shelf, the bottle of milk to take, the
// way back to the dining room, and the room's chase and its death. A room of the sample
// data that no room of the game leads to, built and tested as the template the rooms
// guide (docs/rooms.md) gives for a new room.

#include <span>

#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_9839 : public RoomScript {
  RT_OBJECT(SceneEvents_9839)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void milk();

  // The chase chain (ChaseState 5) and the death plan, in SceneEvents_9839Data.cpp.
  static const std::span<const kit::Step> CHASE;
  static const kit::DeathPlan DEATHS;
};

}  // namespace scripts
