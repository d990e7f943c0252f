/*
 * Runs the under-bed hiding screen on HidingScreen. init maps the chase code through ARRIVAL
 * either to a search, with _ChaseDeathType set first (1 monster, 2 aunt), or to an arrival kill.
 * The timed tables live in SceneEvents_106Data.cpp. The finds tables and caught() both end in
 * _customEvent_ChaseDeath, which picks the strike from _ChaseDeathType.
 */
#include "game/rooms/UnderBed/SceneEvents_106.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/CodeRules.h"
#include "game/kit/GameValues.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_106;

namespace {

// 430: the bedroom door as the player goes back.
constexpr RoomExit TO_BEDROOM{.target = sceneName(kSceneBedroom), .sound = sound::DoorB, .doorCloses = true};

// The arrival by the chase code: who searches, or who finds the player at once.
enum Arrival : int32_t { MONSTER_SEARCHES = 1, MONSTER_FINDS_ME, AUNT_SEARCHES, AUNT_FINDS_ME };
// Tried in order: up to 10 the monster searches, above 10 up to 100 it finds the player, above 100
// up to 109 the aunt searches, and anything else means she finds them. For example, code 105 fails
// the first two rules and gives AUNT_SEARCHES.
constexpr CodeRule ARRIVAL[] = {atMost(10, MONSTER_SEARCHES), atMost(100, MONSTER_FINDS_ME),
                                aboveUpTo(100, 109, AUNT_SEARCHES), otherwise(AUNT_FINDS_ME)};

}  // namespace

void S::init() {
  createPointer();
  switch (chaseCodeRule(ARRIVAL, AUNT_FINDS_ME)) {
    case MONSTER_SEARCHES:
      // Set before the search starts, because _customEvent_MonsterSearching picks its table from
      // this field.
      assign(*this, "_ChaseDeathType", _ChaseDeathType, 1.0);
      _customEvent_MonsterSearching();
      break;
    case MONSTER_FINDS_ME: seenOnArrival(1, [](HidingScreen& s) { static_cast<S&>(s).run(MONSTER_FINDS); }); break;
    case AUNT_SEARCHES:
      assign(*this, "_ChaseDeathType", _ChaseDeathType, 2.0);
      _customEvent_MonsterSearching();
      break;
    default: seenOnArrival(2, [](HidingScreen& s) { static_cast<S&>(s).run(AUNT_FINDS); }); break;
  }
  listenWhileHiding();
}

// Any type other than 1 runs the aunt's search.
void S::_customEvent_MonsterSearching() { search(_ChaseDeathType == 1 ? MONSTER_SEARCH : AUNT_SEARCH); }

// ChaseState is set to 200 before the strike; a type other than 1 or 2 runs no strike.
void S::_customEvent_ChaseDeath() {
  setAttribute("ChaseState", rt::Value(200));
  if (_ChaseDeathType == 1) run(MONSTER_STRIKES);
  if (_ChaseDeathType == 2) run(AUNT_STRIKES);
}

const char* S::heardLine() const {
  return monsterCode() ? "Uh oh! I hope it didn't hear that!" : "Uh oh! I hope she didn't hear that!";
}

const RoomExit& S::wayBack() const { return TO_BEDROOM; }

// Extends the base hiding tables with all six timelines and the exit row, the same TO_BEDROOM that
// wayBack returns.
kit::RoomTables S::tables() const {
  static constexpr Do HANDLER_ROWS[] = {leave(TO_BEDROOM)};
  kit::RoomTables t = hidingTables();
  t += {.timelines = {MONSTER_SEARCH, AUNT_SEARCH, MONSTER_FINDS, AUNT_FINDS, MONSTER_STRIKES, AUNT_STRIKES},
        .actions = {HANDLER_ROWS}};
  return t;
}

RT_SCRIPT(S, "scripts.SceneEvents_106", com::quentyl::behavior::SceneScript) {
  c.attribute("Cursor", &S::_Cursor)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("MonsterNearby", &S::_MonsterNearby)
      .attribute("Found", &S::_Found)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("Timer", &S::_Timer)
      .attribute("Shadow", &S::_Shadow)
      .attribute("NoiseActor", &S::_NoiseActor)
      .attribute("Discovered", &S::_Discovered)
      .event("MonsterSearching", &S::_customEvent_MonsterSearching)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
