#pragma once
// The east corridor upstairs (scene 26, "Scene_Corridor3"): the locked studio door that
// its key opens, a second door that stays locked, the torn wallpaper, the drawers, the
// wooden box that the paperweight forces (the studio drawer's key inside), the way back
// to the stairs corridor, and the room's chase and its three chase deaths.

#include <span>

#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_26 : public RoomScript {
  RT_OBJECT(SceneEvents_26)
 public:
  bool _DoorLockedSoundPlaying = false;  // a locked door's sound is still playing

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void secondDoor();
  void bathroomKeyOnSecondDoor();
  void studioDoor();
  void unlockStudioDoor();
  void box();
  void forceBox();
  void lockedDoorSound();

  // The chase (code 115) and the three deaths (SceneEvents_26Data.cpp).
  static const std::span<const kit::Step> CHASE;
  static const kit::DeathPlan DEATHS;
};

}  // namespace scripts
