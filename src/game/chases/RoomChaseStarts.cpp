// The chases of the stairs corridor and the living room: the aunt appears at the back
// of the room, the music and the zoom scare start, the window opens at 2200 ms, the
// guarded approach steps end the chain once the player has left (the last of them
// closes the window), the close-in steps and the catch follow.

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

constexpr Step STAIRS[] = {
    {0, create(actor::Aunt, 394, -60, "Scene2", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, toTop(CHASER)},
    {0, grow(CHASER, 0.5)},
    {0, spin(CHASER, 346)},
    {0, place(CHASER, 394, -60)},
    {0, moveTo(CHASER, 354, -60, 0.5, "expoInOut")},
    {0, fadeOut(1, 1.0)},
    {0, play({363, 2})},
    {200, setText("BackgroundMusic", "Chase")},
    {200, zoomScareIn(407, 82)},
    {200, setNumber("HeartbeatCounter", 200)},
    {200, highHeartbeat()},
    {200, play({sound::AuntShriek, 12})},
    {1200, zoomScareOut()},
    {2200, setFlag("Cutscene", false)},
    {3700, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 331, .y = -53, .layer = "Scene2"}, {1144, 20}), PREVIOUS,
     GUARDED},
    {5200, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 315, .y = -45}, {1143, 13}), PREVIOUS, GUARDED},
    {6200, setFlag("Cutscene", true), PREVIOUS, GUARDED},
    {6200, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 301, .y = -29}, {1144, 20})},
    {6700, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 290, .y = -12})},
    {7000, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {7000, finale(STAIRS_CATCH)},
};

constexpr Step LIVING[] = {
    {0, create(actor::Aunt, 294, -6, "Back", CHASER)},
    {0, toTop(CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.4)},
    {0, place(CHASER, 294, -6)},
    {0, spin(CHASER, 20)},
    {0, moveTo(CHASER, 337, 11, 0.2)},
    {0, fadeOut(1, 1.0)},
    {0, play({363, 2})},
    {200, setText("BackgroundMusic", "Chase")},
    {200, zoomScareIn(422, 107)},
    {200, setNumber("HeartbeatCounter", 200)},
    {200, highHeartbeat()},
    {200, play({sound::AuntShriek, 12})},
    {1200, zoomScareOut()},
    {2200, setFlag("Cutscene", false)},
    {3200, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 367, .y = 17}, {1144, 20}), PREVIOUS, GUARDED},
    {4200, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 358, .y = 21, .layer = "Scene1"}, {1143, 13}), PREVIOUS,
     GUARDED},
    {5200, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 339, .y = 36}, {1144, 20}), PREVIOUS, GUARDED},
    {6200, setFlag("Cutscene", true), PREVIOUS, GUARDED},
    {6200, pose(CHASER, {.scale = 0.7, .angle = 2, .x = 327, .y = 50}, {1143, 13})},
    {6400, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 310, .y = 67})},
    {6600, pose(CHASER, {.scale = 0.9, .angle = 359, .x = 293, .y = 73})},
    {6800, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 266, .y = 79})},
    {7100, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {7100, finale(LIVING_CATCH)},
};

}  // namespace

const std::span<const Step> STAIRS_CHASE = STAIRS;
const std::span<const Step> LIVING_CHASE = LIVING;

}  // namespace scripts::chases
