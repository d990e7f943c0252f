#pragma once
// Random monster encounters: once a second of play (not paused, no cut-scene, no scene
// transition) the room either counts towards its next roll or rolls 1 to 100; a roll
// below the chance shouts "_customEvent_StartChase" to the scene. The chance starts at
// 4 (a 3 % roll), rises by one after each failed roll up to 8, and both are lower the
// more chase deaths (DeathsCount 8 and 9) the player has had; a broken hall door adds
// one to the start. A chase this behaviour did not start ends in
// "_customEvent_ChaseDeath" on every counted second after its fourth, until ChaseState
// reads 200.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_541_541_Encounters : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_541_541_Encounters)
 public:
  void init() override;

  double _EncounterTimer = 0;
  double _EncounterChance = 0;
  double _ChaseTimer = 0;
  bool _ChaseJustStarted = false;
  double _MaxEncounterChance = 8;

  // Cap and start chance by the number of chase deaths: 0, 1, 2, 3 or more.
  struct Odds {
    double cap, start;
  };
  static constexpr Odds ODDS[] = {{8, 4}, {6, 2}, {3, 1}, {2, 0}};

 private:
  void tick();
};

}  // namespace scripts
