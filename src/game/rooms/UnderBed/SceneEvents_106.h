#pragma once
// The hiding place under the bed (scene 106, "Scene_UnderBed"): the monster or the aunt
// walks past the bed; a chaser that was too close on arrival finds the player at once,
// and a heard press ends, after the relief line, in the chaser's strike.

#include <span>

#include "game/rooms/HidingScreen.h"

namespace scripts {

class SceneEvents_106 : public HidingScreen {
  RT_OBJECT(SceneEvents_106)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_MonsterSearching();
  void _customEvent_ChaseDeath();

  bool _Discovered = false;

  // The tables (SceneEvents_106Data.cpp): the searches (C6, A6), the arrival kills and
  // the strikes of the monster (type 1) and the aunt (type 2).
  static const std::span<const kit::Step> MONSTER_SEARCH, AUNT_SEARCH;
  static const std::span<const kit::Step> MONSTER_FINDS, AUNT_FINDS;
  static const std::span<const kit::Step> MONSTER_STRIKES, AUNT_STRIKES;

 protected:
  const char* heardLine() const override;
  void caught() override { _customEvent_ChaseDeath(); }
  const kit::RoomExit& wayBack() const override;
};

}  // namespace scripts
