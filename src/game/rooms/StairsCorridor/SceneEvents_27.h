#pragma once
// The stairs corridor upstairs (scene 27, "Scene_Corridor1"), the hub of the upper
// floor: the stairs down, the ways left and right, the bedroom door with its handle,
// the drawers with the glue, the sconce, the mirror, the decorative bowl where the sock
// monkey gets its hair, the first vision on the first visit, and the room's chase and
// chase death (its exits lead toward or away from the chaser by the chase code).

#include <span>

#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_27 : public RoomScript {
  RT_OBJECT(SceneEvents_27)
 public:
  ActorPtr _NoiseActor;  // the film-noise overlay while the vision runs

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_Vision1();
  void _customEvent_ChaseDeath();
  void _customEvent_StartChase();

  // The handlers that do more than a row.
  void goLeft();
  void takeHandle();
  void drawers();
  void bowl();
  void hairIntoBowl();
  void monkeyIntoBowl();

  // The first vision (SceneEvents_27Data.cpp).
  static const std::span<const kit::Step> VISION;
};

}  // namespace scripts
