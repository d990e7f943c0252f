// The east corridor's chase (the aunt at the far end, code 115) and its three chase
// deaths: the monster coming in for a chase from the studio (22), the unseen aunt for
// codes above 100 (or none), the unseen monster for the other codes. Every death is
// counted under its cause. Times are from the start of the chase (or of the death).

#include "game/rooms/EastCorridor/SceneEvents_26.h"

#include "game/chases/UnseenDeaths.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/EastCorridor/Ids.h"

namespace scripts {

using namespace kit;

namespace {

// The cabinet gives way to the chaser.
constexpr ActorRef IN_THE_WAY = sceneActor(east_corridor::CABINET);
constexpr Sound CRAWL{sound::MonsterStep, 13};
// The chasers' cries on channel 12 as a death or the chase begins: the monster's, the aunt's.
constexpr Sound MONSTER_CRY{sound::MonsterRoar, 12};
constexpr Sound AUNT_CRY{sound::AuntShriek, 12};

// ---- The chase ----
constexpr Finale AUNT_CATCHES{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};
constexpr auto CHASE_STEPS = timeline(
    at(0, create(actor::Aunt, 86, 11, "Back", CHASER)), at(0, animate(CHASER, "Standing")), at(0, toBottom(CHASER)),
    at(0, grow(CHASER, 0.35)), at(0, place(CHASER, 86, 11)), at(0, alpha(IN_THE_WAY, 0)),
    at(0, play({sound::GivesWay, 14})), at(0, fadeOut(1, 1.0)), at(0, loop({sound::ChaseMusic, 2})),
    chaseOpening({.x = 166, .y = 138, .sting = AUNT_CRY}),
    at(3200, pose(CHASER, {.scale = 0.45, .angle = 1, .x = 104, .y = 17, .layer = "Scene2"}, {sound::AuntStepNear, 20}))
        .guarded(),
    at(4200, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 119, .y = 21}, {sound::AuntStepFar, 13})).guarded(),
    at(5200, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 137, .y = 27}, {sound::AuntStepNear, 20})).guarded(),
    at(6200, setFlag("Cutscene", true)).guarded(),
    at(6200, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 156, .y = 38}, {sound::AuntStepFar, 13})),
    at(6400, pose(CHASER, {.scale = 0.9, .angle = 1, .x = 176, .y = 53})),
    at(6600, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(6600, finale(AUNT_CATCHES)));

// ---- Death 1: the monster comes in ----
constexpr Finale MONSTER_KILLS{
    .catchSound = sound::DeathBlow, .catchSoundLast = true, .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr auto DEATH_1 = timeline(
    at(0, create(actor::Creature, 105, 52, "Back", CHASER)), at(0, play(MONSTER_CRY)), at(0, toBottom(CHASER)),
    at(0, grow(CHASER, 0.3)), at(0, alpha(IN_THE_WAY, 0)),
    at(500, pose(CHASER, {.scale = 0.35, .angle = 1, .x = 122, .y = 56, .layer = "Scene2", .top = true}, CRAWL)),
    at(600, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 138, .y = 61})),
    at(800, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 163, .y = 71}, CRAWL)),
    at(1000, pose(CHASER, {.scale = 0.65, .angle = 0, .x = 183, .y = 88}, CRAWL)),
    at(1200, pose(CHASER, {.scale = 0.8, .angle = 1, .x = 190, .y = 104}, CRAWL)),
    at(1400, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16})),
    at(1400, finale(MONSTER_KILLS)));

// ---- Deaths 2 and 3: the aunt and the monster, unseen (UnseenDeaths.h) ----
constexpr CodeRule DEATH_BY_CODE[] = {isCode(22, 1), atMost(100, 3), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {DEATH_1, chases::UNSEEN_AUNT_DEATH, chases::UNSEEN_MONSTER_DEATH};

}  // namespace

const std::span<const Step> SceneEvents_26::CHASE = CHASE_STEPS;
const DeathPlan SceneEvents_26::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
