#pragma once
// The dining room as the player finds it on later visits (scene 55,
// "Scene_DiningRoom02"): the window, the chair, the painting, the teacup and the honey
// to take, the way back to the hall and the way to the kitchen, the room's chase (the
// monster or the aunt comes through the far door) and its chase death.

#include <span>

#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_55 : public RoomScript {
  RT_OBJECT(SceneEvents_55)
 public:
  // Declared by the room, read by none of its code.
  rt::Value _Image;           // a bitmap
  rt::Value _ImageInstance;   // a bitmap wrapper
  rt::Value _ImageInstance2;  // a bitmap wrapper
  ActorPtr _Aunt;
  double _DiningScene = 0;
  double _Timer = 0;
  ActorPtr _Phone;
  bool _GameOver = false;

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void teacup();
  void honey();

  // The chase chains (ChaseState 1: the monster, 101: the aunt) and the death plan
  // (death types 3 and 4), in SceneEvents_55Data.cpp.
  static const std::span<const kit::Step> MONSTER_CHASE;
  static const std::span<const kit::Step> AUNT_CHASE;
  static const kit::DeathPlan DEATHS;
};

}  // namespace scripts
