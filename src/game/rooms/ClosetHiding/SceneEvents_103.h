#pragma once
// The hiding place behind the hall closet door (scene 103, "Scene_ClosetDoor"): the
// monster or the aunt searches the hall; a player seen on arrival, or heard during the
// search, is found: the chaser comes close and bursts through the door.

#include <span>

#include "game/rooms/HidingScreen.h"

namespace scripts {

class SceneEvents_103 : public HidingScreen {
  RT_OBJECT(SceneEvents_103)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_MonsterSearching();
  void _customEvent_ChaseDeath();
  void _customEvent_DoorOpen();

  void monsterKill();
  void auntKill();

  // The tables (SceneEvents_103Data.cpp): the searches of the monster (C) and the aunt
  // (A); the deaths by _ChaseDeathType 1 to 6; the door after a heard press.
  static const std::span<const kit::Step> MONSTER_SEARCH, AUNT_SEARCH;
  static const std::span<const std::span<const kit::Step>> DEATHS;
  static const std::span<const kit::Step> MONSTER_AT_THE_DOOR, AUNT_AT_THE_DOOR;
  static const std::span<const kit::Step> MONSTER_KILL, AUNT_KILL;

 protected:
  void caught() override { _customEvent_DoorOpen(); }
  const kit::RoomExit& wayBack() const override;
};

}  // namespace scripts
