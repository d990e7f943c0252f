// The east corridor's chase (the aunt at the far end, code 115) and its three chase
// deaths: the monster coming in for a chase from the studio (22), the unseen aunt for
// codes above 100 (or none), the unseen monster for the other codes. Every death is
// counted under its cause. Times are from the start of the chase (or of the death).

#include "game/rooms/EastCorridor/SceneEvents_26.h"

namespace scripts {

using namespace kit;

namespace {

// Scene actor 10 gives way to the chaser.
constexpr ActorRef IN_THE_WAY = sceneActor(10);
constexpr Sound CRAWL{997, 13};

// ---- The chase ----
constexpr Finale AUNT_CATCHES{.catchSound = 1200, .cause = 9, .countedSound = 1227};
constexpr Step CHASE_STEPS[] = {
    {0, create(67, 86, 11, "Back", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, toBottom(CHASER)},
    {0, grow(CHASER, 0.35)},
    {0, place(CHASER, 86, 11)},
    {0, alpha(IN_THE_WAY, 0)},
    {0, play({1233, 14})},
    {0, fadeOut(1, 1.0)},
    {0, loop({363, 2})},
    {200, setText("BackgroundMusic", "Chase")},
    {200, zoomScareIn(166, 138)},
    {200, setNumber("HeartbeatCounter", 200)},
    {200, highHeartbeat()},
    {200, play({1198, 12})},
    {1200, zoomScareOut()},
    {2200, setFlag("Cutscene", false)},
    {3200, pose(CHASER, {.scale = 0.45, .angle = 1, .x = 104, .y = 17, .layer = "Scene2"}, {1144, 20}), PREVIOUS,
     GUARDED},
    {4200, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 119, .y = 21}, {1143, 13}), PREVIOUS, GUARDED},
    {5200, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 137, .y = 27}, {1144, 20}), PREVIOUS, GUARDED},
    {6200, setFlag("Cutscene", true), PREVIOUS, GUARDED},
    {6200, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 156, .y = 38}, {1143, 13})},
    {6400, pose(CHASER, {.scale = 0.9, .angle = 1, .x = 176, .y = 53})},
    {6600, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {6600, finale(AUNT_CATCHES)},
};

// ---- Death 1: the monster (type 150) comes in ----
constexpr Finale MONSTER_KILLS{.catchSound = 996, .catchSoundLast = true, .cause = 8, .countedSound = 998};
constexpr Step DEATH_1[] = {
    {0, create(150, 105, 52, "Back", CHASER)},
    {0, play({995, 12})},
    {0, toBottom(CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, alpha(IN_THE_WAY, 0)},
    {500, pose(CHASER, {.scale = 0.35, .angle = 1, .x = 122, .y = 56, .layer = "Scene2", .top = true}, CRAWL)},
    {600, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 138, .y = 61})},
    {800, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 163, .y = 71}, CRAWL)},
    {1000, pose(CHASER, {.scale = 0.65, .angle = 0, .x = 183, .y = 88}, CRAWL)},
    {1200, pose(CHASER, {.scale = 0.8, .angle = 1, .x = 190, .y = 104}, CRAWL)},
    {1400, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16})},
    {1400, finale(MONSTER_KILLS)},
};

// ---- Death 2: the aunt, unseen ----
constexpr Finale UNSEEN_AUNT{.catchSound = 1200, .cause = 9, .countedSound = 1227};
constexpr Step DEATH_2[] = {
    {0, play({1198, 12})},
    {1500, play({1144, 20})},
    {1700, play({1143, 13})},
    {2300, finale(UNSEEN_AUNT)},
};

// ---- Death 3: the monster, unseen ----
constexpr Finale UNSEEN_MONSTER{.catchSound = 996, .effect = "Slash", .cause = 8, .countedSound = 998};
constexpr Step DEATH_3[] = {
    {0, play({995, 12})},
    {1500, play(CRAWL)},
    {1700, play(CRAWL)},
    {1900, finale(UNSEEN_MONSTER)},
};

constexpr CodeRule DEATH_BY_CODE[] = {isCode(22, 1), atMost(100, 3), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {DEATH_1, DEATH_2, DEATH_3};

}  // namespace

const std::span<const Step> SceneEvents_26::CHASE = CHASE_STEPS;
const DeathPlan SceneEvents_26::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
