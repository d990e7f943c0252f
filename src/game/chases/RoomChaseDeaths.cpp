// The chase deaths of the bedroom, the stairs corridor and the living room: the chaser
// rushes at the player in a few quick jumps and strikes in its kill pose (the front
// pose of the monster, the close pose of the aunt; some slide a little at the end),
// then the finale counts the death and switches to the game-over scene 4000 ms later.

#include "game/chases/RoomChases.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"

namespace scripts::chases {

using namespace kit;

namespace {

constexpr Sound STEP{sound::MonsterStep, 13};
constexpr Sound AUNT_STEP{sound::AuntStepNear, 20};
constexpr Sound AUNT_OTHER_STEP{sound::AuntStepFar, 13};

// The monster's kill pose in front of the room, and the aunt's close one.
constexpr Kill FRONT{.animation = "Animation 2", .x = 72, .y = 13};
constexpr Kill FRONT_SLIDING{.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16};
constexpr Kill CLOSE{.animation = "Death", .x = 159, .y = 44};

// The finales: the catch sound comes after the heartbeat stops with the sliding poses.
constexpr Finale MONSTER_SLIDES{
    .catchSound = sound::DeathBlow, .catchSoundLast = true, .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale MONSTER_STILL{.catchSound = sound::DeathBlow, .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale AUNT_SLIDES{
    .catchSound = sound::AuntCatch, .catchSoundLast = true, .cause = 9, .countedSound = sound::DeathBlow};
constexpr Finale AUNT_STILL{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::DeathBlow};
constexpr Finale UNSEEN_MONSTER{
    .catchSound = sound::DeathBlow, .effect = "Slash", .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale UNSEEN_AUNT{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};

// ---- The bedroom ----
constexpr Step BEDROOM_MONSTER[] = {
    {0, create(actor::Creature, -57, 53, "Back", CHASER)},
    {0, play({sound::MonsterRoar, 12})},
    {0, toBottom(CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, alpha(sceneActor(8), 0)},
    {500, pose(CHASER, {.scale = 0.35, .angle = 359, .x = -31, .y = 60, .layer = "Scene2", .top = true}, STEP)},
    {700, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 1, .y = 65})},
    {900, pose(CHASER, {.scale = 0.5, .angle = 2, .x = 45, .y = 74}, STEP)},
    {1100, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 92, .y = 85}, STEP)},
    {1300, pose(CHASER, {.scale = 0.7, .angle = 358, .x = 138, .y = 92}, STEP)},
    {1500, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 168, .y = 101}, STEP)},
    {1700, killPose(CHASER, FRONT_SLIDING)},
    {1700, finale(MONSTER_SLIDES)},
};
constexpr Step BEDROOM_AUNT[] = {
    {0, create(actor::Aunt, -64, 15, "Back", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.4)},
    {0, toBottom(CHASER)},
    {0, place(CHASER, -64, 15)},
    {0, alpha(sceneActor(8), 0)},
    {0, play({1233, 14})},
    {500, pose(CHASER, {.scale = 0.45, .angle = 0, .x = -41, .y = 27, .layer = "Scene2", .top = true}, AUNT_STEP)},
    {700, pose(CHASER, {.scale = 0.5, .angle = 359, .x = -10, .y = 36})},
    {900, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 22, .y = 46})},
    {1100, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 66, .y = 63}, AUNT_OTHER_STEP)},
    {1300, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 115, .y = 72})},
    {1500, pose(CHASER, {.scale = 1.0, .angle = 1, .x = 169, .y = 74}, STEP)},
    {1800, killPose(CHASER, {.animation = "Death", .x = 159, .y = 40, .slideToY = 44})},
    {1800, finale(AUNT_SLIDES)},
};

// ---- The stairs corridor ----
constexpr Step STAIRS_UNSEEN_MONSTER[] = {
    {0, play({sound::MonsterRoar, 12})},
    {1500, play(STEP)},
    {1700, play(STEP)},
    {1900, finale(UNSEEN_MONSTER)},
};
constexpr Step STAIRS_UNSEEN_AUNT[] = {
    {0, play({sound::AuntShriek, 12})},
    {1500, play(AUNT_STEP)},
    {1700, play(AUNT_OTHER_STEP)},
    {2300, finale(UNSEEN_AUNT)},
};
constexpr Step STAIRS_MONSTER_RIGHT[] = {
    {0, create(actor::Creature, 391, -16, "Scene2", CHASER)},
    {0, grow(CHASER, 0.4)},
    {0, spin(CHASER, 330)},
    {0, toTop(CHASER)},
    {0, moveTo(CHASER, 360, -16, 0.2, "expoInOut")},
    {0, play({sound::MonsterRoar, 12})},
    {500, pose(CHASER, {.scale = 0.4, .angle = 1, .x = 339, .y = -11}, STEP)},
    {800, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 322, .y = -5, .layer = "Scene2"}, STEP)},
    {1000, pose(CHASER, {.scale = 0.55, .angle = 359, .x = 302, .y = 7}, STEP)},
    {1200, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 284, .y = 23}, STEP)},
    {1400, killPose(CHASER, FRONT_SLIDING)},
    {1400, finale(MONSTER_SLIDES)},
};
constexpr Step STAIRS_AUNT_RIGHT[] = {
    {0, create(actor::Aunt, 394, -60, "Scene2", CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, toTop(CHASER)},
    {0, grow(CHASER, 0.5)},
    {0, spin(CHASER, 346)},
    {0, place(CHASER, 394, -60)},
    {0, moveTo(CHASER, 354, -60, 0.2, "expoInOut")},
    {600, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 331, .y = -53, .layer = "Scene2"}, AUNT_STEP)},
    {900, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 315, .y = -45})},
    {1100, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 301, .y = -29})},
    {1300, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 290, .y = -12})},
    {1500, killPose(CHASER, CLOSE)},
    {1500, finale(AUNT_STILL)},
};
constexpr Step STAIRS_MONSTER_DOOR[] = {
    {0, create(actor::Creature, 70, -44, "Back", CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, spin(CHASER, 351)},
    {0, toBottom(CHASER)},
    {0, alpha(sceneActor(13), 0)},
    {800, pose(CHASER, {.scale = 0.35, .angle = 0, .x = 55, .y = -38, .layer = "Scene2"}, STEP)},
    {1000, pose(CHASER, {.scale = 0.4, .angle = 1, .x = 77, .y = -24}, STEP)},
    {1200, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 109, .y = -17}, STEP)},
    {1400, pose(CHASER, {.scale = 0.45, .angle = 359, .x = 158, .y = -13}, STEP)},
    {1600, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 217, .y = -7}, STEP)},
    {1800, pose(CHASER, {.scale = 0.6, .angle = 1, .x = 282, .y = 20}, STEP)},
    {2000, killPose(CHASER, FRONT_SLIDING)},
    {2000, finale(MONSTER_SLIDES)},
};

// ---- The living room ----
constexpr Step LIVING_MONSTER[] = {
    {0, play({sound::MonsterRoar, 12})},
    {0, create(actor::Creature, -78, 24, "Back", CHASER)},
    {0, grow(CHASER, 0.3)},
    {0, toTop(CHASER)},
    {500, pose(CHASER, {.scale = 0.35, .angle = 4, .x = -61, .y = 26}, STEP)},
    {800, pose(CHASER, {.scale = 0.4, .angle = 358, .x = -29, .y = 30, .layer = "Scene1"}, STEP)},
    {1000, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 9, .y = 41}, STEP)},
    {1200, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 43, .y = 53}, STEP)},
    {1400, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 75, .y = 66}, STEP)},
    {1600, pose(CHASER, {.scale = 0.8, .angle = 357, .x = 104, .y = 79}, STEP)},
    {1800, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 126, .y = 94}, STEP)},
    {2100, killPose(CHASER, FRONT)},
    {2100, finale(MONSTER_STILL)},
};
constexpr Step LIVING_AUNT[] = {
    {0, create(actor::Aunt, -93, -2, "Back", CHASER)},
    {0, toTop(CHASER)},
    {0, animate(CHASER, "Standing")},
    {0, grow(CHASER, 0.4)},
    {0, place(CHASER, -93, -2)},
    {600, pose(CHASER, {.scale = 0.5, .angle = 0, .x = -64, .y = 4}, AUNT_STEP)},
    {900, pose(CHASER, {.scale = 0.55, .angle = 2, .x = -21, .y = 1, .layer = "Scene1"})},
    {1100, pose(CHASER, {.scale = 0.65, .angle = 0, .x = 7, .y = 10})},
    {1300, pose(CHASER, {.scale = 0.7, .angle = 358, .x = 29, .y = 22}, AUNT_OTHER_STEP)},
    {1500, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 58, .y = 38})},
    {1700, pose(CHASER, {.scale = 0.9, .angle = 2, .x = 88, .y = 48})},
    {1900, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 112, .y = 61})},
    {2200, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44, .turn = false})},
    {2200, finale(AUNT_STILL)},
};

// ---- The choice of a variant by the chase code ----
constexpr CodeRule BEDROOM_RULES[] = {below(100, 1), otherwise(2)};
constexpr CodeRule STAIRS_RULES[] = {
    atMost(9, 1),           isCode(10, 5),  isCode(15, 3),
    isCode(22, 3),          atMost(100, 3),  // a code up to 100 that the table does not name: the monster
    aboveUpTo(100, 109, 2), isCode(115, 4),
    otherwise(4),  // above 109 or no code: the aunt
};
constexpr CodeRule LIVING_RULES[] = {atMost(100, 1), otherwise(2)};

constexpr std::span<const Step> BEDROOM_VARIANTS[] = {BEDROOM_MONSTER, BEDROOM_AUNT};
constexpr std::span<const Step> STAIRS_VARIANTS[] = {STAIRS_UNSEEN_MONSTER, STAIRS_UNSEEN_AUNT, STAIRS_MONSTER_RIGHT,
                                                     STAIRS_AUNT_RIGHT, STAIRS_MONSTER_DOOR};
constexpr std::span<const Step> LIVING_VARIANTS[] = {LIVING_MONSTER, LIVING_AUNT};

}  // namespace

const DeathPlan BEDROOM_DEATHS{
    .rules = BEDROOM_RULES, .variants = BEDROOM_VARIANTS, .entryTest = false, .variantField = nullptr};
const DeathPlan STAIRS_DEATHS{.rules = STAIRS_RULES, .variants = STAIRS_VARIANTS};
const DeathPlan LIVING_DEATHS{.rules = LIVING_RULES, .variants = LIVING_VARIANTS};

}  // namespace scripts::chases
