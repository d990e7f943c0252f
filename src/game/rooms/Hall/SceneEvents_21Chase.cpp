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

// The kill of both chains: the pose, then the finale, whose game-over music loops here.
constexpr Finale CHASE_KILL{
    .catchSound = sound::AuntCatch, .loopGameOverMusic = true, .cause = 9, .countedSound = sound::AuntUnseenCount};

constexpr auto CHASE_FROM_THE_DOOR =
    timeline(at(0, fadeOut(1, 1.0)), at(0, loop({sound::ChaseMusic, 2})),
             at(0, create(actor::Aunt, 252, 41, "Back", CHASER)), at(0, toBottom(CHASER)),
             at(0, animate(CHASER, "Standing")), at(0, grow(CHASER, 0.35)), at(0, place(CHASER, 252, 41)),
             at(0, moveTo(CHASER, 285, 42, 0.2)), chaseOpening({.at = 200, .x = 380, .y = 165, .zoom = 131}),
             at(2700, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 322, .y = 46}, STEP_A)).guarded(),
             at(3200, alpha(sceneActor(BROKEN_DOOR), 0)).guarded(),
             at(4200, pose(CHASER, {.scale = 0.5, .x = 304, .y = 59, .layer = "Scene1"}, STEP_B)).guarded(),
             at(5200, pose(CHASER, {.scale = 0.6, .angle = 358, .x = 288, .y = 64}, STEP_A)).guarded(),
             at(6200, setFlag("Cutscene", true)).guarded(),
             at(6200, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 269, .y = 73}, STEP_B)),
             at(6400, pose(CHASER, {.scale = 0.8, .angle = 2, .x = 245, .y = 78})),
             at(6600, pose(CHASER, {.scale = 0.9, .angle = 358, .x = 219, .y = 87})),
             at(6800, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 194, .y = 90}, STEP_A)),
             at(7000, pose(CHASER, {.scale = 1.1, .angle = 2, .x = 199, .y = 86})),
             at(7300, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(7300, finale(CHASE_KILL)));

constexpr auto CHASE_FROM_THE_FAR_END = timeline(
    at(0, fadeOut(1, 1.0)), at(0, loop({sound::ChaseMusic, 2})), at(0, create(actor::Aunt, 62, 8, "Scene2", CHASER)),
    at(0, animate(CHASER, "Standing")), at(0, grow(CHASER, 0.13)), at(0, toBottom(CHASER)), at(0, fadeTo(CHASER, 0, 0)),
    at(0, place(CHASER, 62, 8)), at(0, fadeTo(CHASER, 1, 1.0)),
    chaseOpening({.at = 500, .x = 143, .y = 132, .zoom = 150}),
    at(3500, pose(CHASER, {.scale = 0.15, .x = 68, .y = 12}, STEP_B)).guarded(),
    at(4500, pose(CHASER, {.scale = 0.2, .x = 76, .y = 17}, STEP_A)).guarded(),
    at(5500, pose(CHASER, {.scale = 0.25, .angle = 2, .x = 83, .y = 24}, STEP_B)).guarded(),
    at(6500, pose(CHASER, {.scale = 0.3, .angle = 0, .x = 92, .y = 23}, STEP_A)).guarded(),
    at(6700, pose(CHASER, {.scale = 0.4, .angle = 358, .x = 103, .y = 27})).guarded(),
    at(6900, setFlag("Cutscene", true)).guarded(),
    at(6900, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 118, .y = 44})),
    at(7100, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 128, .y = 60}, STEP_A)),
    at(7300, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 141, .y = 68})),
    at(7500, pose(CHASER, {.scale = 1.0, .angle = 358, .x = 145, .y = 89}, STEP_B)),
    at(7700, pose(CHASER, {.scale = 1.2, .angle = 0, .x = 148, .y = 106})),
    at(8000, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(8000, finale(CHASE_KILL)));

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
constexpr auto DEATH_1 =
    timeline(at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, 323, 77, "Back", CHASER)),
             at(0, grow(CHASER, 0.3)), at(0, toBottom(CHASER)), at(400, alpha(sceneActor(BROKEN_DOOR), 0)),
             at(700, pose(CHASER, {.scale = 0.35, .x = 310, .y = 84, .layer = "Scene1"}, CLAW)),
             at(900, pose(CHASER, {.scale = 0.5, .angle = 2, .x = 293, .y = 95}, CLAW)),
             at(1100, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 271, .y = 113}, CLAW)),
             at(1300, pose(CHASER, {.scale = 1, .angle = 358, .x = 229, .y = 136}, CLAW)), at(1600, KILL_A),
             at(1600, finale(FORM_A)));

// The aunt from the dining room (code 101).
constexpr auto DEATH_2 = timeline(
    at(0, create(actor::Aunt, 322, 41, "Back", CHASER)), at(0, toBottom(CHASER)), at(0, animate(CHASER, "Standing")),
    at(0, play({sound::AuntShriek, 12})), at(0, grow(CHASER, 0.4)), at(0, place(CHASER, 322, 46)),
    at(400, alpha(sceneActor(BROKEN_DOOR), 0)), at(400, play({sound::GivesWay, 14})),
    at(700, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 304, .y = 59, .layer = "Scene1"}, {sound::AuntStepFar, 13})),
    at(900, pose(CHASER, {.scale = 0.6, .angle = 358, .x = 288, .y = 64})),
    at(1100, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 269, .y = 73})),
    at(1300, pose(CHASER, {.scale = 0.8, .angle = 2, .x = 245, .y = 78}, {sound::AuntStepNear, 14})),
    at(1500, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 219, .y = 87})),
    at(1700, pose(CHASER, {.scale = 1, .angle = 358, .x = 194, .y = 90})),
    at(1900, pose(CHASER, {.scale = 1.1, .angle = 0, .x = 199, .y = 86}, {sound::AuntStepFar, 13})), at(2200, KILL_B),
    at(2200, finale(FORM_B)));

// From the living room (code 5): down the far end.
constexpr auto DEATH_3 =
    timeline(at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, 68, 29, "Scene2", CHASER)),
             at(0, grow(CHASER, 0.1)), at(0, toBottom(CHASER)), at(0, fadeTo(CHASER, 0, 0)),
             at(0, fadeTo(CHASER, 1, 0.8)), at(1000, pose(CHASER, {.scale = 0.16, .x = 73, .y = 39}, CLAW)),
             at(1300, pose(CHASER, {.scale = 0.18, .angle = 358, .x = 74, .y = 47}, CLAW)),
             at(1600, pose(CHASER, {.scale = 0.2, .angle = 0, .x = 77, .y = 56}, CLAW)),
             at(1900, pose(CHASER, {.scale = 0.25, .angle = 2, .x = 83, .y = 65}, CLAW)),
             at(2100, pose(CHASER, {.scale = 0.35, .angle = 0, .x = 90, .y = 73}, CLAW)),
             at(2300, pose(CHASER, {.scale = 0.45, .angle = 357, .x = 100, .y = 79}, CLAW)),
             at(2500, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 104, .y = 84}, CLAW)),
             at(2700, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 115, .y = 93}, CLAW)),
             at(2900, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 131, .y = 105}, CLAW)),
             at(3100, pose(CHASER, {.scale = 0.8, .angle = 358, .x = 142, .y = 114}, CLAW)), at(3400, KILL_A),
             at(3400, finale(FORM_A)));

// The aunt from the living room (code 105).
constexpr auto DEATH_4 = timeline(
    at(0, create(actor::Aunt, 62, 8, "Scene2", CHASER)), at(0, animate(CHASER, "Standing")), at(0, grow(CHASER, 0.13)),
    at(0, toBottom(CHASER)), at(0, fadeTo(CHASER, 0, 0)), at(0, place(CHASER, 62, 8)), at(0, fadeTo(CHASER, 1, 0.5)),
    at(600, pose(CHASER, {.scale = 0.15, .x = 68, .y = 12}, {sound::AuntStepFar, 13})),
    at(800, pose(CHASER, {.scale = 0.2, .x = 76, .y = 17})),
    at(1000, pose(CHASER, {.scale = 0.25, .angle = 2, .x = 83, .y = 24})),
    at(1100, pose(CHASER, {.scale = 0.3, .angle = 0, .x = 92, .y = 23}, {sound::AuntStepNear, 14})),
    at(1300, pose(CHASER, {.scale = 0.4, .angle = 358, .x = 103, .y = 27})),
    at(1500, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 118, .y = 44})),
    at(1700, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 128, .y = 60}, {sound::AuntStepFar, 13})),
    at(1900, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 141, .y = 68})),
    at(2100, pose(CHASER, {.scale = 1, .angle = 358, .x = 145, .y = 89})),
    at(2300, pose(CHASER, {.scale = 1.2, .angle = 0, .x = 148, .y = 106}, {sound::AuntStepNear, 14})), at(2600, KILL_B),
    at(2600, finale(FORM_B)));

// Any other code of the creature: from the top of the stairs.
constexpr auto DEATH_5 = timeline(
    at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, 182, -42, "Scene2", CHASER)),
    at(0, grow(CHASER, 0.1)), at(0, toBottom(CHASER)), at(0, fadeTo(CHASER, 0, 0)), at(0, fadeTo(CHASER, 1, 0.5)),
    at(1000, pose(CHASER, {.scale = 0.15, .angle = 0, .x = 183, .y = -31}, CLAW)),
    at(1300, pose(CHASER, {.scale = 0.18, .angle = 1, .x = 190, .y = -9, .layer = "Scene1"}, CLAW)),
    at(1500, pose(CHASER, {.scale = 0.2, .angle = 0, .x = 199, .y = 9}, CLAW)),
    at(1800, pose(CHASER, {.scale = 0.28, .angle = 359, .x = 211, .y = 34}, CLAW)),
    at(2000, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 213, .y = 79}, CLAW)),
    at(2200, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 186, .y = 108}, CLAW)), at(2500, KILL_A),
    at(2500, finale(FORM_A)));

// Any other code of the aunt (also none): from the top of the stairs.
constexpr auto DEATH_6 = timeline(
    at(0, create(actor::Aunt, 156, -61, "Scene2", CHASER)), at(0, animate(CHASER, "Standing")),
    at(0, grow(CHASER, 0.14)), at(0, toTop(CHASER)), at(0, fadeTo(CHASER, 0, 0)), at(0, place(CHASER, 156, -61)),
    at(0, fadeTo(CHASER, 1, 0.5)),
    at(1000, pose(CHASER, {.scale = 0.17, .angle = 0, .x = 165, .y = -38}, {sound::AuntStepFar, 13})),
    at(1200, pose(CHASER, {.scale = 0.2, .angle = 1, .x = 173, .y = -15, .layer = "Scene1"})),
    at(1500, pose(CHASER, {.scale = 0.25, .angle = 0, .x = 184, .y = 4})),
    at(1700, pose(CHASER, {.scale = 0.35, .angle = 359, .x = 197, .y = 42}, {sound::AuntStepNear, 14})),
    at(2000, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 181, .y = 56})),
    at(2200, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 159, .y = 73})), at(2500, KILL_B), at(2500, finale(FORM_B)));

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
