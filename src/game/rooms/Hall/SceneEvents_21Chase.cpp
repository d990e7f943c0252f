// The main hall's chase and chase death.
//
// The chase: once the broken door has been found, the encounters' roll brings the aunt
// into the hall, from the broken door (type 3, ChaseState 103) or down the
// far end (type 4, ChaseState 106), drawn with equal chance. After the zoom scare the
// player has an open window (Cutscene false) to leave or hide; the approach steps end
// the chain once the player is leaving, and past the point of no return she kills.
//
// The death: a chase that came here from another room ends in the hall. ChaseState
// says which chaser comes and from where (types 1 to 6 below); codes above 100 are the
// aunt's (closing form B, cause 9), the others the creature's (form A, cause 8).

#include "engine/behavior/Script.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/rooms/Hall/SceneEvents_21.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_21;
using namespace hall;

namespace {

constexpr Sound STEP_A{sound::AuntStepFar, 13}, STEP_B{sound::AuntStepNear, 20};

// ---- The chase ----

constexpr Do zoomScare(double x, double y, double zoom) {
  return tell("Inventory_Behaviour", "_customBlock_ZoomScare_In", x, y, zoom, 0.2);
}

// The kill of both chains: the pose, then the finale, whose game-over music loops here.
constexpr Finale CHASE_KILL{
    .catchSound = sound::AuntCatch, .loopGameOverMusic = true, .cause = 9, .countedSound = sound::AuntUnseenCount};

constexpr Step CHASE_FROM_THE_DOOR[] = {
    {0, fadeOut(1, 1.0)},
    {0, loop({363, 2})},
    {0, create(actor::Aunt, 252, 41, "Back", CHASER)},
    {0, toBottom(CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.35)},
    {0, place(CHASER, 252, 41)},
    {0, moveTo(CHASER, 285, 42, 0.2)},
    {200, setText("BackgroundMusic", "Chase")},
    {200, zoomScare(380, 165, 131)},
    {200, setNumber("HeartbeatCounter", 200)},
    {200, highHeartbeat()},
    {200, play({sound::AuntShriek, 12})},
    {1200, zoomScareOut()},
    {2200, setFlag("Cutscene", false)},
    {2700, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 322, .y = 46}, STEP_A), PREVIOUS, GUARDED},
    {3200, alpha(sceneActor(BROKEN_DOOR), 0), PREVIOUS, GUARDED},
    {4200, pose(CHASER, {.scale = 0.5, .x = 304, .y = 59, .layer = "Scene1"}, STEP_B), PREVIOUS, GUARDED},
    {5200, pose(CHASER, {.scale = 0.6, .angle = 358, .x = 288, .y = 64}, STEP_A), PREVIOUS, GUARDED},
    {6200, setFlag("Cutscene", true), PREVIOUS, GUARDED},
    {6200, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 269, .y = 73}, STEP_B)},
    {6400, pose(CHASER, {.scale = 0.8, .angle = 2, .x = 245, .y = 78})},
    {6600, pose(CHASER, {.scale = 0.9, .angle = 358, .x = 219, .y = 87})},
    {6800, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 194, .y = 90}, STEP_A)},
    {7000, pose(CHASER, {.scale = 1.1, .angle = 2, .x = 199, .y = 86})},
    {7300, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {7300, finale(CHASE_KILL)},
};

constexpr Step CHASE_FROM_THE_FAR_END[] = {
    {0, fadeOut(1, 1.0)},
    {0, loop({363, 2})},
    {0, create(actor::Aunt, 62, 8, "Scene2", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.13)},
    {0, toBottom(CHASER)},
    {0, fadeTo(CHASER, 0, 0)},
    {0, place(CHASER, 62, 8)},
    {0, fadeTo(CHASER, 1, 1.0)},
    {500, setText("BackgroundMusic", "Chase")},
    {500, zoomScare(143, 132, 150)},
    {500, setNumber("HeartbeatCounter", 200)},
    {500, highHeartbeat()},
    {500, play({sound::AuntShriek, 12})},
    {1500, zoomScareOut()},
    {2500, setFlag("Cutscene", false)},
    {3500, pose(CHASER, {.scale = 0.15, .x = 68, .y = 12}, STEP_B), PREVIOUS, GUARDED},
    {4500, pose(CHASER, {.scale = 0.2, .x = 76, .y = 17}, STEP_A), PREVIOUS, GUARDED},
    {5500, pose(CHASER, {.scale = 0.25, .angle = 2, .x = 83, .y = 24}, STEP_B), PREVIOUS, GUARDED},
    {6500, pose(CHASER, {.scale = 0.3, .angle = 0, .x = 92, .y = 23}, STEP_A), PREVIOUS, GUARDED},
    {6700, pose(CHASER, {.scale = 0.4, .angle = 358, .x = 103, .y = 27}), PREVIOUS, GUARDED},
    {6900, setFlag("Cutscene", true), PREVIOUS, GUARDED},
    {6900, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 118, .y = 44})},
    {7100, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 128, .y = 60}, STEP_A)},
    {7300, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 141, .y = 68})},
    {7500, pose(CHASER, {.scale = 1.0, .angle = 358, .x = 145, .y = 89}, STEP_B)},
    {7700, pose(CHASER, {.scale = 1.2, .angle = 0, .x = 148, .y = 106})},
    {8000, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {8000, finale(CHASE_KILL)},
};

// ---- The chase death ----

constexpr CodeRule DEATH_BY_CODE[] = {
    isCode(1, 1), isCode(101, 2), isCode(5, 3), isCode(105, 4), atMost(100, 5), otherwise(6),
};

// Form A: the creature strikes; form B: the aunt.
constexpr Finale FORM_A{.catchSound = sound::DeathBlow, .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale FORM_B{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};
constexpr Do KILL_A = killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13});
constexpr Do KILL_B = killPose(CHASER, {.animation = "Death", .x = 159, .y = 44});
constexpr Sound CLAW{sound::MonsterStep, 13};

// From the dining room (code 1): through the broken door.
constexpr Step DEATH_1[] = {
    {0, play({sound::MonsterRoar, 12})},
    {0, create(actor::Creature, 323, 77, "Back", CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, toBottom(CHASER)},
    {400, alpha(sceneActor(BROKEN_DOOR), 0)},
    {700, pose(CHASER, {.scale = 0.35, .x = 310, .y = 84, .layer = "Scene1"}, CLAW)},
    {900, pose(CHASER, {.scale = 0.5, .angle = 2, .x = 293, .y = 95}, CLAW)},
    {1100, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 271, .y = 113}, CLAW)},
    {1300, pose(CHASER, {.scale = 1, .angle = 358, .x = 229, .y = 136}, CLAW)},
    {1600, KILL_A},
    {1600, finale(FORM_A)},
};

// The aunt from the dining room (code 101).
constexpr Step DEATH_2[] = {
    {0, create(actor::Aunt, 322, 41, "Back", CHASER)},
    {0, toBottom(CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, play({sound::AuntShriek, 12})},
    {0, grow(CHASER, 0.4)},
    {0, place(CHASER, 322, 46)},
    {400, alpha(sceneActor(BROKEN_DOOR), 0)},
    {400, play({1233, 14})},
    {700, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 304, .y = 59, .layer = "Scene1"}, {sound::AuntStepFar, 13})},
    {900, pose(CHASER, {.scale = 0.6, .angle = 358, .x = 288, .y = 64})},
    {1100, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 269, .y = 73})},
    {1300, pose(CHASER, {.scale = 0.8, .angle = 2, .x = 245, .y = 78}, {sound::AuntStepNear, 14})},
    {1500, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 219, .y = 87})},
    {1700, pose(CHASER, {.scale = 1, .angle = 358, .x = 194, .y = 90})},
    {1900, pose(CHASER, {.scale = 1.1, .angle = 0, .x = 199, .y = 86}, {sound::AuntStepFar, 13})},
    {2200, KILL_B},
    {2200, finale(FORM_B)},
};

// From the living room (code 5): down the far end.
constexpr Step DEATH_3[] = {
    {0, play({sound::MonsterRoar, 12})},
    {0, create(actor::Creature, 68, 29, "Scene2", CHASER)},
    {0, grow(CHASER, 0.1)},
    {0, toBottom(CHASER)},
    {0, fadeTo(CHASER, 0, 0)},
    {0, fadeTo(CHASER, 1, 0.8)},
    {1000, pose(CHASER, {.scale = 0.16, .x = 73, .y = 39}, CLAW)},
    {1300, pose(CHASER, {.scale = 0.18, .angle = 358, .x = 74, .y = 47}, CLAW)},
    {1600, pose(CHASER, {.scale = 0.2, .angle = 0, .x = 77, .y = 56}, CLAW)},
    {1900, pose(CHASER, {.scale = 0.25, .angle = 2, .x = 83, .y = 65}, CLAW)},
    {2100, pose(CHASER, {.scale = 0.35, .angle = 0, .x = 90, .y = 73}, CLAW)},
    {2300, pose(CHASER, {.scale = 0.45, .angle = 357, .x = 100, .y = 79}, CLAW)},
    {2500, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 104, .y = 84}, CLAW)},
    {2700, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 115, .y = 93}, CLAW)},
    {2900, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 131, .y = 105}, CLAW)},
    {3100, pose(CHASER, {.scale = 0.8, .angle = 358, .x = 142, .y = 114}, CLAW)},
    {3400, KILL_A},
    {3400, finale(FORM_A)},
};

// The aunt from the living room (code 105).
constexpr Step DEATH_4[] = {
    {0, create(actor::Aunt, 62, 8, "Scene2", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.13)},
    {0, toBottom(CHASER)},
    {0, fadeTo(CHASER, 0, 0)},
    {0, place(CHASER, 62, 8)},
    {0, fadeTo(CHASER, 1, 0.5)},
    {600, pose(CHASER, {.scale = 0.15, .x = 68, .y = 12}, {sound::AuntStepFar, 13})},
    {800, pose(CHASER, {.scale = 0.2, .x = 76, .y = 17})},
    {1000, pose(CHASER, {.scale = 0.25, .angle = 2, .x = 83, .y = 24})},
    {1100, pose(CHASER, {.scale = 0.3, .angle = 0, .x = 92, .y = 23}, {sound::AuntStepNear, 14})},
    {1300, pose(CHASER, {.scale = 0.4, .angle = 358, .x = 103, .y = 27})},
    {1500, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 118, .y = 44})},
    {1700, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 128, .y = 60}, {sound::AuntStepFar, 13})},
    {1900, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 141, .y = 68})},
    {2100, pose(CHASER, {.scale = 1, .angle = 358, .x = 145, .y = 89})},
    {2300, pose(CHASER, {.scale = 1.2, .angle = 0, .x = 148, .y = 106}, {sound::AuntStepNear, 14})},
    {2600, KILL_B},
    {2600, finale(FORM_B)},
};

// Any other code of the creature: from the top of the stairs.
constexpr Step DEATH_5[] = {
    {0, play({sound::MonsterRoar, 12})},
    {0, create(actor::Creature, 182, -42, "Scene2", CHASER)},
    {0, grow(CHASER, 0.1)},
    {0, toBottom(CHASER)},
    {0, fadeTo(CHASER, 0, 0)},
    {0, fadeTo(CHASER, 1, 0.5)},
    {1000, pose(CHASER, {.scale = 0.15, .angle = 0, .x = 183, .y = -31}, CLAW)},
    {1300, pose(CHASER, {.scale = 0.18, .angle = 1, .x = 190, .y = -9, .layer = "Scene1"}, CLAW)},
    {1500, pose(CHASER, {.scale = 0.2, .angle = 0, .x = 199, .y = 9}, CLAW)},
    {1800, pose(CHASER, {.scale = 0.28, .angle = 359, .x = 211, .y = 34}, CLAW)},
    {2000, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 213, .y = 79}, CLAW)},
    {2200, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 186, .y = 108}, CLAW)},
    {2500, KILL_A},
    {2500, finale(FORM_A)},
};

// Any other code of the aunt (also none): from the top of the stairs.
constexpr Step DEATH_6[] = {
    {0, create(actor::Aunt, 156, -61, "Scene2", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.14)},
    {0, toTop(CHASER)},
    {0, fadeTo(CHASER, 0, 0)},
    {0, place(CHASER, 156, -61)},
    {0, fadeTo(CHASER, 1, 0.5)},
    {1000, pose(CHASER, {.scale = 0.17, .angle = 0, .x = 165, .y = -38}, {sound::AuntStepFar, 13})},
    {1200, pose(CHASER, {.scale = 0.2, .angle = 1, .x = 173, .y = -15, .layer = "Scene1"})},
    {1500, pose(CHASER, {.scale = 0.25, .angle = 0, .x = 184, .y = 4})},
    {1700, pose(CHASER, {.scale = 0.35, .angle = 359, .x = 197, .y = 42}, {sound::AuntStepNear, 14})},
    {2000, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 181, .y = 56})},
    {2200, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 159, .y = 73})},
    {2500, KILL_B},
    {2500, finale(FORM_B)},
};

constexpr std::span<const Step> DEATH_VARIANTS[] = {DEATH_1, DEATH_2, DEATH_3, DEATH_4, DEATH_5, DEATH_6};
constexpr DeathPlan DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace

std::span<const Step> S::chaseSteps(int type) {
  if (type == 3) return CHASE_FROM_THE_DOOR;
  if (type == 4) return CHASE_FROM_THE_FAR_END;
  return {};
}
const DeathPlan& S::deathPlan() { return DEATHS; }

void S::_customEvent_StartChase() {
  if (chaseChain() || dying()) return;
  // The aunt hunts the hall only once the broken door has been found.
  const double type = attributeIsTrue("Hall1_DoorBrokenFound") ? Script::randomInt(3, 4) : 0;
  assign(*this, "_ChaseType", _ChaseType, type);
  if (_ChaseType == 3) startChase(103, CHASE_FROM_THE_DOOR);
  if (_ChaseType == 4) startChase(106, CHASE_FROM_THE_FAR_END);
}

void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

}  // namespace scripts
