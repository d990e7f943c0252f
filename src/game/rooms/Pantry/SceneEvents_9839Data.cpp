// The pantry's chase chain and its death plan. `at` times are from the start of the
// chase (or of the death); the approach step marked guarded() ends the chain when the
// player has left through an exit.

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/Pantry/SceneEvents_9839.h"

namespace scripts {

using namespace kit;

namespace {

constexpr Sound STEP{sound::MonsterStep, 13};
constexpr Finale CREATURE_KILLS{.catchSound = sound::DeathBlow, .cause = 8, .countedSound = sound::MonsterKillCount};

// ---- The chase (ChaseState 5): the creature comes out from behind the shelf ----
constexpr auto CHASE_STEPS = timeline(
    at(0, create(actor::Creature, 60, 40, "Scene1", CHASER)), at(0, grow(CHASER, 0.4)),
    at(0, loop({sound::ChaseMusic, 2})),
    chaseOpening({.at = 200, .x = 90, .y = 70, .sting = {sound::MonsterRoar, 12}}),  // the window at 2200
    at(3200, pose(CHASER, {.scale = 0.5, .x = 120, .y = 50}, STEP)).guarded(),
    at(4200, setFlag("Cutscene", true)).guarded(),  // the window closes
    at(4200, pose(CHASER, {.scale = 0.8, .x = 180, .y = 70}, STEP)),
    at(4400, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})), at(4400, finale(CREATURE_KILLS)));

// ---- The death: the creature, whichever chase the player stayed in ----
constexpr auto CREATURE_DEATH = timeline(
    at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, 60, 40, "Scene1", CHASER)),
    at(0, grow(CHASER, 0.6)), at(500, pose(CHASER, {.scale = 0.9, .x = 150, .y = 60}, STEP)),
    at(800, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})), at(800, finale(CREATURE_KILLS)));

constexpr CodeRule DEATH_BY_CODE[] = {otherwise(1)};
constexpr std::span<const Step> DEATH_TYPES[] = {CREATURE_DEATH};

}  // namespace

const std::span<const Step> SceneEvents_9839::CHASE = CHASE_STEPS;
const DeathPlan SceneEvents_9839::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_TYPES};

}  // namespace scripts
