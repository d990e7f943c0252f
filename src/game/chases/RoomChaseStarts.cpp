// The chases of the stairs corridor and the living room: the aunt appears at the back
// of the room, the music and the zoom scare start, the window opens at 2200 ms, the
// guarded approach steps end the chain once the player has left (the last of them
// closes the window), the close-in steps and the catch follow.

#include "game/chases/LivingChaseStart.h"
#include "game/chases/RoomChases.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"

namespace scripts::chases {

using namespace kit;

namespace {

constexpr Finale STAIRS_CATCH{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::DeathBlow};
// The living room's catch leaves the chase music playing and switches later.
constexpr Finale LIVING_CATCH{.catchSound = sound::AuntCatch,
                              .gameOverMusic = false,
                              .cause = 9,
                              .countedSound = sound::AuntUnseenCount,
                              .switchAfter = 5000};

constexpr Sound AUNT_STEP{sound::AuntStepNear, 20};
constexpr Sound AUNT_OTHER_STEP{sound::AuntStepFar, 13};

constexpr auto STAIRS = timeline(
    at(0, create(actor::Aunt, 394, -60, "Scene2", CHASER)), at(0, animate(CHASER, "Standing")), at(0, toTop(CHASER)),
    at(0, grow(CHASER, 0.5)), at(0, spin(CHASER, 346)), at(0, place(CHASER, 394, -60)),
    at(0, moveTo(CHASER, 354, -60, 0.5, "expoInOut")), at(0, fadeOut(1, 1.0)), at(0, play({sound::ChaseMusic, 2})),
    chaseOpening({.x = 407, .y = 82}),
    at(3700, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 331, .y = -53, .layer = "Scene2"}, AUNT_STEP)).guarded(),
    at(5200, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 315, .y = -45}, AUNT_OTHER_STEP)).guarded(),
    at(6200, setFlag("Cutscene", true)).guarded(),
    at(6200, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 301, .y = -29}, AUNT_STEP)),
    at(6700, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 290, .y = -12})),
    at(7000, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(7000, finale(STAIRS_CATCH)));

constexpr auto LIVING = timeline(
    LIVING_CHASE_START, at(5200, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 339, .y = 36}, AUNT_STEP)).guarded(),
    at(6200, setFlag("Cutscene", true)).guarded(),
    at(6200, pose(CHASER, {.scale = 0.7, .angle = 2, .x = 327, .y = 50}, AUNT_OTHER_STEP)),
    at(6400, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 310, .y = 67})),
    at(6600, pose(CHASER, {.scale = 0.9, .angle = 359, .x = 293, .y = 73})),
    at(6800, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 266, .y = 79})),
    at(7100, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(7100, finale(LIVING_CATCH)));

}  // namespace

const std::span<const Step> STAIRS_CHASE = STAIRS;
const std::span<const Step> LIVING_CHASE = LIVING;

}  // namespace scripts::chases
