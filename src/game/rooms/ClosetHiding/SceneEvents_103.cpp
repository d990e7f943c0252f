/*
 * Runs the hiding screen behind the hall closet door. On arrival the script plays the door closing
 * and reads the chase code through ARRIVAL: a nonzero death type means the chaser already saw the
 * player and later runs that death, while zero starts a search. monsterCode() picks the monster or
 * aunt variant of each search, door and kill table. A heard press reaches caught(), which runs the
 * door table. tables() adds every timeline and row this room uses to the hiding screen's own.
 */
#include "game/rooms/ClosetHiding/SceneEvents_103.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/CodeRules.h"
#include "game/kit/GameValues.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_103;

namespace {

// 430: the closet door opens; 429: it closes behind the player.
constexpr RoomExit TO_HALL{.target = sceneName(kSceneHall), .sound = sound::DoorB, .doorCloses = true};
constexpr Do DOOR_CLOSES = play({sound::DoorCloses, 11});

// The arrival by the chase code: the death type of a chaser too close to hide from, or
// SEARCH (the player may hide).
constexpr int32_t SEARCH = 0;
// Maps chase codes to death types 1 to 4 (monster right, monster left, aunt right, aunt left in
// DEATHS), and sends every other code to SEARCH through the otherwise row.
constexpr CodeRule ARRIVAL[] = {
    isCode(5, 1),   isCode(6, 1),   atMost(9, 2),           atMost(100, SEARCH),
    isCode(105, 3), isCode(106, 3), aboveUpTo(100, 109, 4), otherwise(SEARCH),
};

}  // namespace

void S::init() {
  createPointer();
  act(DOOR_CLOSES);
  // A zero result is SEARCH and falls to the else branch. The callback casts the HidingScreen back
  // to S, which holds because seenOnArrival is only given this script.
  if (const int32_t seen = chaseCodeRule(ARRIVAL, SEARCH))
    seenOnArrival(seen, [](HidingScreen& s) { static_cast<S&>(s)._customEvent_ChaseDeath(); });
  else
    _customEvent_MonsterSearching();
  listenWhileHiding();
}

void S::_customEvent_MonsterSearching() { search(monsterCode() ? MONSTER_SEARCH : AUNT_SEARCH); }

void S::_customEvent_ChaseDeath() {
  // Set each time a death table runs, including when an approach re-enters here to burst the door.
  setAttribute("ChaseState", rt::Value(200));
  // Runs DEATHS[type - 1] only when _ChaseDeathType equals a whole number from 1 to DEATHS.size().
  // For example, type 3 runs AUNT_RIGHT. A value of 0, 7 or a fraction runs nothing.
  for (size_t type = 1; type <= DEATHS.size(); ++type)
    if (_ChaseDeathType == static_cast<double>(type)) run(DEATHS[type - 1]);
}

void S::_customEvent_DoorOpen() { run(monsterCode() ? MONSTER_AT_THE_DOOR : AUNT_AT_THE_DOOR); }

void S::monsterKill() { run(MONSTER_KILL); }
void S::auntKill() { run(AUNT_KILL); }

const RoomExit& S::wayBack() const { return TO_HALL; }

kit::RoomTables S::tables() const {
  // The rows this script acts in code rather than inside a timeline.
  static constexpr Do HANDLER_ROWS[] = {DOOR_CLOSES, leave(TO_HALL)};
  kit::RoomTables t = hidingTables();
  t += {.timelines = {MONSTER_SEARCH, AUNT_SEARCH, MONSTER_AT_THE_DOOR, AUNT_AT_THE_DOOR, MONSTER_KILL, AUNT_KILL},
        .actions = {HANDLER_ROWS}};
  // DEATHS is a span of spans, so its six tables are appended one by one after the brace list.
  t.timelines.insert(t.timelines.end(), DEATHS.begin(), DEATHS.end());
  return t;
}

RT_SCRIPT(S, "scripts.SceneEvents_103", com::quentyl::behavior::SceneScript) {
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
      .event("MonsterSearching", &S::_customEvent_MonsterSearching)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath)
      .event("DoorOpen", &S::_customEvent_DoorOpen);
}

}  // namespace scripts
