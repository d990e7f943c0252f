// The stairs corridor's timed chains: the first vision, the aunt's chase (code 120) and
// the five chase deaths, chosen by where the chase began. Times are from the start of
// each chain; the vision's steps after its first are all timed from that first step.

#include "game/scenes/SceneEvents_27.h"

namespace scripts {

using namespace kit;

namespace {

// ---- The first vision: a burst of film noise and a strong heartbeat ----
constexpr ActorRef NOISE = held("_NoiseActor");
constexpr int32_t A = 1000;  // the vision's first step
constexpr Step VISION_STEPS[] = {
    {A, setNumber("HeartbeatCounter", 20)},
    {A, tell("Heartbeat", "_customEvent_StrongHB")},
    {A, play({851, 13})},
    {A, create(225, 0, 0, "Scene3", NOISE)},
    {A, toTop(NOISE)},
    {A, grow(NOISE, 2)},
    {A, fadeTo(NOISE, 0, 0)},
    {A, fadeTo(NOISE, 0.3, 5)},
    {A + 1000, say("ARGHHH! My Head!!!"), A},
    {A + 5000, fadeTo(NOISE, 0, 4), A},
    {A + 8000, say("That sound! It felt like my head was about to explode!"), A},
    {A + 10000, recycle(NOISE), A},
    {A + 10000, setNumber("HeartbeatCounter", 5), A},
    {A + 10000, tell("Heartbeat", "_customEvent_MedHB"), A},
    {A + 10000, setFlag("Cutscene", false), A},
    {A + 10000, setFlag("Can_Save", true), A},
};

// ---- The chase: the aunt (type 67) at the far end of the corridor ----
constexpr Finale AUNT_CATCHES{.catchSound = 1200, .cause = 9, .countedSound = 996};
constexpr Step CHASE_STEPS[] = {
    {0, create(67, 394, -60, "Scene2", CHASER)},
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
    {200, play({1198, 12})},
    {1200, zoomScareOut()},
    {2200, setFlag("Cutscene", false)},
    {3700, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 331, .y = -53, .layer = "Scene2"}, {1144, 20}), PREVIOUS,
     GUARDED},
    {5200, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 315, .y = -45}, {1143, 13}), PREVIOUS, GUARDED},
    {6200, setFlag("Cutscene", true), PREVIOUS, GUARDED},
    {6200, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 301, .y = -29}, {1144, 20})},
    {6700, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 290, .y = -12})},
    {7000, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {7000, finale(AUNT_CATCHES)},
};

// ---- Deaths 1 and 2: the chaser unseen on the stairs, sounds only ----
constexpr Sound CRAWL{997, 13};
constexpr Finale UNSEEN_MONSTER{.catchSound = 996, .effect = "Slash", .cause = 8, .countedSound = 998};
constexpr Step DEATH_1[] = {
    {0, play({995, 12})},
    {1500, play(CRAWL)},
    {1700, play(CRAWL)},
    {1900, finale(UNSEEN_MONSTER)},
};
constexpr Finale UNSEEN_AUNT{.catchSound = 1200, .cause = 9, .countedSound = 1227};
constexpr Step DEATH_2[] = {
    {0, play({1198, 12})},
    {1500, play({1144, 20})},
    {1700, play({1143, 13})},
    {2300, finale(UNSEEN_AUNT)},
};

// ---- Death 3: the monster (type 150) comes in at the top right ----
constexpr Finale MONSTER_KILLS{.catchSound = 996, .catchSoundLast = true, .cause = 8, .countedSound = 998};
constexpr Step DEATH_3[] = {
    {0, create(150, 391, -16, "Scene2", CHASER)},
    {0, grow(CHASER, 0.4)},
    {0, spin(CHASER, 330)},
    {0, toTop(CHASER)},
    {0, moveTo(CHASER, 360, -16, 0.2, "expoInOut")},
    {0, play({995, 12})},
    {500, pose(CHASER, {.scale = 0.4, .angle = 1, .x = 339, .y = -11}, CRAWL)},
    {800, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 322, .y = -5, .layer = "Scene2"}, CRAWL)},
    {1000, pose(CHASER, {.scale = 0.55, .angle = 359, .x = 302, .y = 7}, CRAWL)},
    {1200, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 284, .y = 23}, CRAWL)},
    {1400, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16})},
    {1400, finale(MONSTER_KILLS)},
};

// ---- Death 4: the aunt (type 67) at the top right ----
constexpr Finale AUNT_KILLS{.catchSound = 1200, .cause = 9, .countedSound = 996};
constexpr Step DEATH_4[] = {
    {0, create(67, 394, -60, "Scene2", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, toTop(CHASER)},
    {0, grow(CHASER, 0.5)},
    {0, spin(CHASER, 346)},
    {0, place(CHASER, 394, -60)},
    {0, moveTo(CHASER, 354, -60, 0.2, "expoInOut")},
    {600, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 331, .y = -53, .layer = "Scene2"}, {1144, 20})},
    {900, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 315, .y = -45})},
    {1100, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 301, .y = -29})},
    {1300, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 290, .y = -12})},
    {1500, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {1500, finale(AUNT_KILLS)},
};

// ---- Death 5: the monster comes out of the bedroom door ----
constexpr Step DEATH_5[] = {
    {0, create(150, 70, -44, "Back", CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, spin(CHASER, 351)},
    {0, toBottom(CHASER)},
    {0, alpha(sceneActor(13), 0)},
    {800, pose(CHASER, {.scale = 0.35, .angle = 0, .x = 55, .y = -38, .layer = "Scene2"}, CRAWL)},
    {1000, pose(CHASER, {.scale = 0.4, .angle = 1, .x = 77, .y = -24}, CRAWL)},
    {1200, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 109, .y = -17}, CRAWL)},
    {1400, pose(CHASER, {.scale = 0.45, .angle = 359, .x = 158, .y = -13}, CRAWL)},
    {1600, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 217, .y = -7}, CRAWL)},
    {1800, pose(CHASER, {.scale = 0.6, .angle = 1, .x = 282, .y = 20}, CRAWL)},
    {2000, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16})},
    {2000, finale(MONSTER_KILLS)},
};

// The codes the corridor's exits and the chases bring, then a default for every other
// code so that a raised death always ends: the monster up to 100, the aunt above (and
// for a missing code).
constexpr CodeRule DEATH_BY_CODE[] = {
    atMost(9, 1),   isCode(10, 5),          isCode(15, 3),  isCode(22, 3),
    atMost(100, 3), aboveUpTo(100, 109, 2), isCode(115, 4), otherwise(4),
};
constexpr std::span<const Step> DEATH_VARIANTS[] = {DEATH_1, DEATH_2, DEATH_3, DEATH_4, DEATH_5};

}  // namespace

const std::span<const Step> SceneEvents_27::VISION = VISION_STEPS;
const std::span<const Step> SceneEvents_27::CHASE = CHASE_STEPS;
const DeathPlan SceneEvents_27::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
