// The chase deaths of the bedroom, the stairs corridor and the living room: the chaser
// rushes at the player in a few quick jumps and strikes in its kill pose (the front
// pose of the monster, the close pose of the aunt; some slide a little at the end),
// then the finale counts the death and switches to the game-over scene 4000 ms later.

#include "game/chases/RoomChases.h"
#include "game/chases/UnseenDeaths.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/Bedroom/Ids.h"
#include "game/rooms/StairsCorridor/Ids.h"

namespace scripts::chases {

using namespace kit;

namespace {

// The monster's footstep, on most monster poses and on the bedroom aunt's last step.
constexpr Sound STEP{sound::MonsterStep, 13};
// Goes on the first pose of each aunt timeline, at 500 or 600 ms.
constexpr Sound AUNT_STEP{sound::AuntStepNear, 20};
// Used on a later aunt step, in the bedroom at 1100 ms and in the living room at 1300 ms; the
// stairs aunt never uses it.
constexpr Sound AUNT_OTHER_STEP{sound::AuntStepFar, 13};

// The scenery a chaser comes in behind, hidden as it appears.
constexpr ActorRef WARDROBE = sceneActor(bedroom::WARDROBE);
// Faded to 0 at time 0 of the door monster, as the wardrobe is in both bedroom timelines.
constexpr ActorRef STAIRS_CABINET = sceneActor(stairs_corridor::CABINET);

// The monster's kill pose in front of the room, and the aunt's close one.
constexpr Kill FRONT{.animation = "Animation 2", .x = 72, .y = 13};
// FRONT plus a slide from y 13 to 16. The bedroom, stairs-right and door monsters use it, while
// FRONT on its own is only the living monster's.
constexpr Kill FRONT_SLIDING{.animation = "Animation 2", .x = 72, .y = 13, .slideToY = 16};
// Only the stairs aunt uses this; the bedroom aunt starts at y 40 and slides to 44, and the living
// aunt keeps these numbers but does not turn.
constexpr Kill CLOSE{.animation = "Death", .x = 159, .y = 44};

// The finales: the catch sound comes after the heartbeat stops with the sliding poses.
constexpr Finale MONSTER_SLIDES{
    .catchSound = sound::DeathBlow, .catchSoundLast = true, .cause = 8, .countedSound = sound::MonsterKillCount};
// The same as MONSTER_SLIDES except that catchSoundLast is left at its default. Each sliding kill
// pose is paired with a *_SLIDES finale and each still one with a *_STILL finale.
constexpr Finale MONSTER_STILL{.catchSound = sound::DeathBlow, .cause = 8, .countedSound = sound::MonsterKillCount};
// The aunt's finales carry cause 9 against the monster's 8, and DeathBlow moves from the catch
// sound to the counted one.
constexpr Finale AUNT_SLIDES{
    .catchSound = sound::AuntCatch, .catchSoundLast = true, .cause = 9, .countedSound = sound::DeathBlow};
constexpr Finale AUNT_STILL{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::DeathBlow};

// ---- The bedroom ----
constexpr auto BEDROOM_MONSTER = timeline(
    at(0, create(actor::Creature, -57, 53, "Back", CHASER)), at(0, play({sound::MonsterRoar, 12})),
    at(0, toBottom(CHASER)), at(0, grow(CHASER, 0.3)), at(0, alpha(WARDROBE, 0)),
    at(500, pose(CHASER, {.scale = 0.35, .angle = 359, .x = -31, .y = 60, .layer = "Scene2", .top = true}, STEP)),
    at(700, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 1, .y = 65})),
    at(900, pose(CHASER, {.scale = 0.5, .angle = 2, .x = 45, .y = 74}, STEP)),
    at(1100, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 92, .y = 85}, STEP)),
    at(1300, pose(CHASER, {.scale = 0.7, .angle = 358, .x = 138, .y = 92}, STEP)),
    at(1500, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 168, .y = 101}, STEP)),
    at(1700, killPose(CHASER, FRONT_SLIDING)), at(1700, finale(MONSTER_SLIDES)));
// The aunt grows from 0.4 to 1.0 over six poses from 500 to 1500 ms. The kill follows 300 ms after
// the last pose, at 1800, where the monster's follows 200 ms after its last, at 1700.
constexpr auto BEDROOM_AUNT = timeline(
    at(0, create(actor::Aunt, -64, 15, "Back", CHASER)), at(0, animate(CHASER, "Standing")), at(0, grow(CHASER, 0.4)),
    at(0, toBottom(CHASER)), at(0, place(CHASER, -64, 15)), at(0, alpha(WARDROBE, 0)),
    at(0, play({sound::GivesWay, 14})),
    at(500, pose(CHASER, {.scale = 0.45, .angle = 0, .x = -41, .y = 27, .layer = "Scene2", .top = true}, AUNT_STEP)),
    at(700, pose(CHASER, {.scale = 0.5, .angle = 359, .x = -10, .y = 36})),
    at(900, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 22, .y = 46})),
    at(1100, pose(CHASER, {.scale = 0.7, .angle = 1, .x = 66, .y = 63}, AUNT_OTHER_STEP)),
    at(1300, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 115, .y = 72})),
    at(1500, pose(CHASER, {.scale = 1.0, .angle = 1, .x = 169, .y = 74}, STEP)),
    at(1800, killPose(CHASER, {.animation = "Death", .x = 159, .y = 40, .slideToY = 44})),
    at(1800, finale(AUNT_SLIDES)));

// ---- The stairs corridor (its unseen deaths, variants 1 and 2, are UnseenDeaths.h's) ----
constexpr auto STAIRS_MONSTER_RIGHT = timeline(
    at(0, create(actor::Creature, 391, -16, "Scene2", CHASER)), at(0, grow(CHASER, 0.4)), at(0, spin(CHASER, 330)),
    at(0, toTop(CHASER)), at(0, moveTo(CHASER, 360, -16, 0.2, "expoInOut")), at(0, play({sound::MonsterRoar, 12})),
    at(500, pose(CHASER, {.scale = 0.4, .angle = 1, .x = 339, .y = -11}, STEP)),
    at(800, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 322, .y = -5, .layer = "Scene2"}, STEP)),
    at(1000, pose(CHASER, {.scale = 0.55, .angle = 359, .x = 302, .y = 7}, STEP)),
    at(1200, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 284, .y = 23}, STEP)),
    at(1400, killPose(CHASER, FRONT_SLIDING)), at(1400, finale(MONSTER_SLIDES)));
// The aunt enters at the right edge, slides from x 394 to 354 in 0.2 s and takes four poses from
// 600 to 1300 ms. She strikes at 1500 with no sound at time 0, where the monster roars.
constexpr auto STAIRS_AUNT_RIGHT =
    timeline(at(0, create(actor::Aunt, 394, -60, "Scene2", CHASER)), at(0, animate(CHASER, "Standing")),
             at(0, toTop(CHASER)), at(0, grow(CHASER, 0.5)), at(0, spin(CHASER, 346)), at(0, place(CHASER, 394, -60)),
             at(0, moveTo(CHASER, 354, -60, 0.2, "expoInOut")),
             at(600, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 331, .y = -53, .layer = "Scene2"}, AUNT_STEP)),
             at(900, pose(CHASER, {.scale = 0.55, .angle = 0, .x = 315, .y = -45})),
             at(1100, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 301, .y = -29})),
             at(1300, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 290, .y = -12})), at(1500, killPose(CHASER, CLOSE)),
             at(1500, finale(AUNT_STILL)));
// The monster comes from behind the hidden cabinet, first moving at 800 ms, and takes six stepped
// poses. Its kill at 2000 ms is the latest of the stairs variants.
constexpr auto STAIRS_MONSTER_DOOR =
    timeline(at(0, create(actor::Creature, 70, -44, "Back", CHASER)), at(0, grow(CHASER, 0.3)),
             at(0, spin(CHASER, 351)), at(0, toBottom(CHASER)), at(0, alpha(STAIRS_CABINET, 0)),
             at(800, pose(CHASER, {.scale = 0.35, .angle = 0, .x = 55, .y = -38, .layer = "Scene2"}, STEP)),
             at(1000, pose(CHASER, {.scale = 0.4, .angle = 1, .x = 77, .y = -24}, STEP)),
             at(1200, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 109, .y = -17}, STEP)),
             at(1400, pose(CHASER, {.scale = 0.45, .angle = 359, .x = 158, .y = -13}, STEP)),
             at(1600, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 217, .y = -7}, STEP)),
             at(1800, pose(CHASER, {.scale = 0.6, .angle = 1, .x = 282, .y = 20}, STEP)),
             at(2000, killPose(CHASER, FRONT_SLIDING)), at(2000, finale(MONSTER_SLIDES)));

// ---- The living room ----
constexpr auto LIVING_MONSTER =
    timeline(at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, -78, 24, "Back", CHASER)),
             at(0, grow(CHASER, 0.3)), at(0, toTop(CHASER)),
             at(500, pose(CHASER, {.scale = 0.35, .angle = 4, .x = -61, .y = 26}, STEP)),
             at(800, pose(CHASER, {.scale = 0.4, .angle = 358, .x = -29, .y = 30, .layer = "Scene1"}, STEP)),
             at(1000, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 9, .y = 41}, STEP)),
             at(1200, pose(CHASER, {.scale = 0.6, .angle = 2, .x = 43, .y = 53}, STEP)),
             at(1400, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 75, .y = 66}, STEP)),
             at(1600, pose(CHASER, {.scale = 0.8, .angle = 357, .x = 104, .y = 79}, STEP)),
             at(1800, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 126, .y = 94}, STEP)),
             at(2100, killPose(CHASER, FRONT)), at(2100, finale(MONSTER_STILL)));
// The aunt takes seven poses from 600 to 1900 ms, changing to "Scene1" at 900. She strikes at 2200
// without turning.
constexpr auto LIVING_AUNT = timeline(
    at(0, create(actor::Aunt, -93, -2, "Back", CHASER)), at(0, toTop(CHASER)), at(0, animate(CHASER, "Standing")),
    at(0, grow(CHASER, 0.4)), at(0, place(CHASER, -93, -2)),
    at(600, pose(CHASER, {.scale = 0.5, .angle = 0, .x = -64, .y = 4}, AUNT_STEP)),
    at(900, pose(CHASER, {.scale = 0.55, .angle = 2, .x = -21, .y = 1, .layer = "Scene1"})),
    at(1100, pose(CHASER, {.scale = 0.65, .angle = 0, .x = 7, .y = 10})),
    at(1300, pose(CHASER, {.scale = 0.7, .angle = 358, .x = 29, .y = 22}, AUNT_OTHER_STEP)),
    at(1500, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 58, .y = 38})),
    at(1700, pose(CHASER, {.scale = 0.9, .angle = 2, .x = 88, .y = 48})),
    at(1900, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 112, .y = 61})),
    at(2200, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44, .turn = false})), at(2200, finale(AUNT_STILL)));

// ---- The choice of a variant by the chase code ----
constexpr CodeRule BEDROOM_RULES[] = {below(100, 1), otherwise(2)};
// Variant numbers count from 1 into STAIRS_VARIANTS, and the rules are read in order, so named
// codes win over the ranges after them. A code of 5 gives 1 (unseen monster), 10 gives 5 (door
// monster), 50 gives 3, 105 gives 2 (unseen aunt) and 115 gives 4.
constexpr CodeRule STAIRS_RULES[] = {
    atMost(9, 1),           isCode(10, 5),  isCode(15, 3),
    isCode(22, 3),          atMost(100, 3),  // a code up to 100 that the table does not name: the monster
    aboveUpTo(100, 109, 2), isCode(115, 4),
    otherwise(4),  // above 109 or no code: the aunt
};
// A code of 100 goes to the monster here, while the bedroom's below(100, 1) sends it to the aunt.
constexpr CodeRule LIVING_RULES[] = {atMost(100, 1), otherwise(2)};

// Variant 1 is the monster and variant 2 is the aunt.
constexpr std::span<const Step> BEDROOM_VARIANTS[] = {BEDROOM_MONSTER, BEDROOM_AUNT};
// This order fixes what STAIRS_RULES' numbers mean: 1 and 2 are the unseen deaths, 3 and 4 the
// right-hand chasers, and 5 the door monster.
constexpr std::span<const Step> STAIRS_VARIANTS[] = {UNSEEN_MONSTER_DEATH, UNSEEN_AUNT_DEATH, STAIRS_MONSTER_RIGHT,
                                                     STAIRS_AUNT_RIGHT, STAIRS_MONSTER_DOOR};
constexpr std::span<const Step> LIVING_VARIANTS[] = {LIVING_MONSTER, LIVING_AUNT};

}  // namespace

// Only this plan sets entryTest and variantField; the stairs and living plans keep DeathPlan's
// defaults for both.
const DeathPlan BEDROOM_DEATHS{
    .rules = BEDROOM_RULES, .variants = BEDROOM_VARIANTS, .entryTest = false, .variantField = nullptr};
const DeathPlan STAIRS_DEATHS{.rules = STAIRS_RULES, .variants = STAIRS_VARIANTS};
const DeathPlan LIVING_DEATHS{.rules = LIVING_RULES, .variants = LIVING_VARIANTS};

}  // namespace scripts::chases
