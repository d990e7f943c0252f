// The later dining room's chase chains and its death plan. `at` times are from the start
// of the chase (or of the death), `after` times from the row before; approach steps
// marked guarded() end the chain when the player has left through an exit.

#include "game/rooms/LaterDiningRoom/SceneEvents_55.h"

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/LaterDiningRoom/Ids.h"

namespace scripts {

using namespace kit;

namespace {

// The monster's footstep. It plays with most of the monster's poses and once in the monster's
// death at 600 ms; neither aunt timeline plays it.
constexpr Sound STEP{sound::MonsterStep, 13};
// Only the two deaths touch the far door. They switch it to "Animation 2" and move it to (334, 24)
// at 600 ms, 400 ms before the chaser's first pose on layer Scene1.
constexpr ActorRef FAR_DOOR = sceneActor(later_dining_room::FAR_DOOR);
// The table end moves to layer Scene3 in the same step in which the monster's pose puts it on
// Scene2, in both the monster's chase (7000 ms) and its death; the aunt's timelines never move it.
constexpr ActorRef TABLE_END = sceneActor(later_dining_room::TABLE_END);

// ---- Chase type 1: the monster comes through the far door ----
constexpr Finale MONSTER_KILLS{.catchSound = sound::DeathBlow, .cause = 8, .countedSound = sound::MonsterKillCount};
// The approach rows at 3200, 4200 and 5200 ms come 1000 ms apart and are guarded, as is the
// Cutscene flag at 6200. The rows after it are not guarded, so once the flag is set the monster
// closes in every 200 ms (scale 0.5, 0.6, 0.7, 0.9, then 1 at 7000), and the kill pose and finale
// run at 7200.
constexpr auto MONSTER_CHASE_STEPS = timeline(
    at(0, create(actor::Creature, 60, 71, "Scene1", CHASER)), at(0, grow(CHASER, 0.4)),
    at(0, moveTo(CHASER, 60, 26, 0.5, "expoInOut")), at(0, fadeOut(1, 1.0)), at(0, loop({sound::ChaseMusic, 2})),
    chaseOpening({.at = 200, .x = 130, .y = 105, .sting = {sound::MonsterRoar, 12}}),
    at(3200, pose(CHASER, {.angle = 356, .x = 114, .y = 26}, STEP)).guarded(),
    at(4200, pose(CHASER, {.angle = 2, .x = 167, .y = 23}, STEP)).guarded(),
    at(5200, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 222, .y = 23}, STEP)).guarded(),
    at(6200, setFlag("Cutscene", true)).guarded(),
    at(6200, pose(CHASER, {.scale = 0.5, .angle = 358, .x = 253, .y = 31}, STEP)),
    at(6400, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 267, .y = 40}, STEP)),
    at(6600, pose(CHASER, {.scale = 0.7, .angle = 2, .x = 281, .y = 53}, STEP)),
    at(6800, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 297, .y = 69}, STEP)),
    at(7000, pose(CHASER, {.scale = 1, .angle = 358, .layer = "Scene2"})), at(7000, toLayer(TABLE_END, "Scene3")),
    at(7000, pose(CHASER, {.x = 244, .y = 82}, STEP)),
    at(7200, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})), at(7200, finale(MONSTER_KILLS)));

// ---- Chase type 2: the aunt rises from her chair ----
constexpr Finale AUNT_KILLS{.catchSound = sound::DeathBlow, .cause = 9};
// The aunt starts as a seated actor at (105, 93) and turns "Standing" at (57, -17) at 3200 ms. She
// grows from 0.6 to 1.5 over the 200 ms steps after the 6200 flag, and her kill pose and finale
// come at 7000, 200 ms before the monster's.
constexpr auto AUNT_CHASE_STEPS = timeline(
    at(0, create(actor::Aunt, 105, 93, "Scene1", CHASER)), at(0, animate(CHASER, "Sitting")), at(0, grow(CHASER, 0.75)),
    at(0, place(CHASER, 105, 93)), at(0, moveTo(CHASER, 105, 31, 0.5, "expoInOut")), at(0, fadeOut(1, 1.0)),
    at(0, loop({sound::ChaseMusic, 2})), chaseOpening({.at = 200, .x = 178, .y = 108, .sting = {}}),
    at(3200, grow(CHASER, 0.6)).guarded(), at(3200, animate(CHASER, "Standing")), at(3200, place(CHASER, 57, -17)),
    at(4200, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 128, .y = -25})).guarded(),
    at(5200, pose(CHASER, {.angle = 0, .x = 181, .y = -25})).guarded(), at(6200, setFlag("Cutscene", true)).guarded(),
    at(6200, pose(CHASER, {.scale = 0.7, .angle = 358, .x = 228, .y = -27})),
    at(6400, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 262, .y = -5})),
    at(6600, pose(CHASER, {.scale = 1, .angle = 3, .x = 296, .y = 1})),
    at(6800, pose(CHASER, {.scale = 1.5, .angle = 0, .x = 356, .y = 45})),
    at(7000, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(7000, finale(AUNT_KILLS)));

// ---- Death type 3: the monster, for chase codes up to 100 ----
constexpr auto MONSTER_DEATH = timeline(
    at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, 356, 1, "Back", CHASER)),
    at(0, grow(CHASER, 0.4)), at(0, toBottom(CHASER)), at(0, moveTo(CHASER, 319, 1, 0.2)),
    at(600, animate(FAR_DOOR, "Animation 2")), at(600, place(FAR_DOOR, 334, 24)), at(600, play(STEP)),
    at(1000, pose(CHASER, {.scale = 0.45, .angle = 358, .x = 305, .y = 10, .layer = "Scene1", .top = true}, STEP)),
    after(200, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 292, .y = 20}, STEP)),
    after(200, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 280, .y = 36}, STEP)),
    after(200, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 297, .y = 69}, STEP)),
    after(200, pose(CHASER, {.scale = 1, .layer = "Scene2"})), after(0, toLayer(TABLE_END, "Scene3")),
    after(0, pose(CHASER, {.angle = 358, .x = 244, .y = 82}, STEP)),
    at(2100, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})), at(2100, finale(MONSTER_KILLS)));

// ---- Death type 4: the aunt, for the codes above 100 ----
constexpr auto AUNT_DEATH = timeline(
    at(0, create(actor::Aunt, 365, -21, "Back", CHASER)), at(0, toBottom(CHASER)), at(0, animate(CHASER, "Standing")),
    at(0, grow(CHASER, 0.5)), at(0, place(CHASER, 365, -21)), at(0, moveTo(CHASER, 320, -21, 0.2)),
    at(600, animate(FAR_DOOR, "Animation 2")), at(600, place(FAR_DOOR, 334, 24)),
    at(1000, pose(CHASER, {.scale = 0.6, .x = 278, .y = -20, .layer = "Scene1", .top = true})),
    after(200, pose(CHASER, {.scale = 0.7, .angle = 4, .x = 275, .y = -10})),
    after(200, pose(CHASER, {.scale = 0.8, .angle = 359, .x = 285, .y = -10})),
    after(200, pose(CHASER, {.scale = 1.1, .angle = 0, .x = 319, .y = 13})),
    after(200, pose(CHASER, {.scale = 1.5, .angle = 358, .x = 365, .y = 41})),
    at(2100, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(2100, finale(AUNT_KILLS)));

// The death type is kept as 3 or 4 (the variants' places in this list).
constexpr CodeRule DEATH_BY_CODE[] = {atMost(100, 3), otherwise(4)};
// Slots 0 and 1 are empty so that the rule results 3 and 4 land on MONSTER_DEATH and AUNT_DEATH:
// runChaseDeath runs variants[variant - 1]. A code of 100 gives 3 and slot 2; 101 gives 4 and slot
// 3.
constexpr std::span<const Step> DEATH_TYPES[] = {{}, {}, MONSTER_DEATH, AUNT_DEATH};

}  // namespace

// The spans view this file's constexpr arrays, which have static storage, so they stay valid for
// as long as the program runs.
const std::span<const Step> SceneEvents_55::MONSTER_CHASE = MONSTER_CHASE_STEPS;
const std::span<const Step> SceneEvents_55::AUNT_CHASE = AUNT_CHASE_STEPS;
// runChaseDeath takes the variant number from these rules and runs the matching timeline from this
// list.
const DeathPlan SceneEvents_55::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_TYPES};

}  // namespace scripts
