// The bedroom's chase death: a chase that followed the player in ends here. Below code
// 100 the monster (type 150) crawls in from the left, otherwise the aunt (type 67)
// walks in; both slide into their kill pose. Times are from the start of the death.

#include "game/scenes/SceneEvents_28.h"

namespace scripts {

using namespace kit;

namespace {

constexpr Sound CRAWL{997, 13};
// Scene actor 8 gives way to the chaser.
constexpr ActorRef IN_THE_WAY = sceneActor(8);

constexpr Finale MONSTER_KILLS{.catchSound = 996, .catchSoundLast = true, .cause = 8, .countedSound = 998};
constexpr Step MONSTER_DEATH[] = {
    {0, create(150, -57, 53, "Back", CHASER)},
    {0, play({995, 12})},
    {0, toBottom(CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, alpha(IN_THE_WAY, 0)},
    {500, pose(CHASER, {.scale = 0.35, .angle = 359, .x = -31, .y = 60, .layer = "Scene2", .top = true}, CRAWL)},
    {700, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 1, .y = 65})},
    {900, pose(CHASER, {.scale = 0.5, .angle = 2, .x = 45, .y = 74}, CRAWL)},
    {1100, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 92, .y = 85}, CRAWL)},
    {1300, pose(CHASER, {.scale = 0.7, .angle = 358, .x = 138, .y = 92}, CRAWL)},
    {1500, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 168, .y = 101}, CRAWL)},
    {1700, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16})},
    {1700, finale(MONSTER_KILLS)},
};

constexpr Finale AUNT_KILLS{.catchSound = 1200, .catchSoundLast = true, .cause = 9, .countedSound = 996};
constexpr Step AUNT_DEATH[] = {
    {0, create(67, -64, 15, "Back", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.4)},
    {0, toBottom(CHASER)},
    {0, place(CHASER, -64, 15)},
    {0, alpha(IN_THE_WAY, 0)},
    {0, play({1233, 14})},
    {500, pose(CHASER, {.scale = 0.45, .angle = 0, .x = -41, .y = 27, .layer = "Scene2", .top = true}, {1144, 20})},
    {700, pose(CHASER, {.scale = 0.5, .angle = 359, .x = -10, .y = 36})},
    {900, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 22, .y = 46})},
    {1100, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 66, .y = 63}, {1143, 13})},
    {1300, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 115, .y = 72})},
    {1500, pose(CHASER, {.scale = 1.0, .angle = 1, .x = 169, .y = 74}, CRAWL)},
    {1800, killPose(CHASER, {.animation = "Death", .x = 159, .y = 40, .slideToY = 44})},
    {1800, finale(AUNT_KILLS)},
};

constexpr CodeRule DEATH_BY_CODE[] = {below(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};

}  // namespace

// The bedroom's death has no entry test (its callers raise it only outside a
// cut-scene) and keeps its variant in no field.
const DeathPlan SceneEvents_28::DEATHS{
    .rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS, .entryTest = false, .variantField = nullptr};

}  // namespace scripts
