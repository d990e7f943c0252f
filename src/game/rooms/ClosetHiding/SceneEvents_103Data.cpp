// The closet hiding place's timed tables: the two searches, the approaches of a chaser
// that found the player on arrival, the door bursting open, and the two kills.

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/ClosetHiding/Ids.h"
#include "game/rooms/ClosetHiding/SceneEvents_103.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_103;

namespace {

constexpr Sound STEP{sound::MonsterStep, 13};
// The aunt's two steps, as in the chases: the far one on channel 13, the near one on 20.
constexpr Sound AUNT_STEP_FAR{sound::AuntStepFar, 13};
constexpr Sound AUNT_STEP_NEAR{sound::AuntStepNear, 20};
constexpr Sound MONSTER_ROAR{sound::MonsterRoar, 12};  // the creature's roar as it finds the player
constexpr Sound AUNT_SHRIEK{sound::AuntShriek, 12};    // the aunt's shriek as she finds the player
constexpr Sound DOOR_BURSTS{sound::DoorB, 25};         // the closet door flung open
constexpr Sound AUNT_AT_DOOR{1233, 14};                // the aunt tears at the door
constexpr Sound DEATH_EFFECT{sound::DeathEffect, 3};
constexpr Sound GAME_OVER_MUSIC{sound::GameOverMusic, 2};
constexpr ActorRef DOOR = sceneActor(closet_hiding::CLOSET_DOOR);

// ---- The searches (from _customEvent_MonsterSearching) ----
constexpr Step MONSTER_SEARCH_ROWS[] = {
    {1500, play(STEP)},
    {3000, create(actor::Creature, 131, 29, "Scene1", CHASER)},
    {3000, grow(CHASER, 0.4)},
    {3000, toBottom(CHASER)},
    {3000, spin(CHASER, 1)},
    {3000, play(STEP)},
    {4600, pose(CHASER, {.x = 177, .y = 30}, STEP)},
    {6000, pose(CHASER, {.angle = 0, .x = 225, .y = 31}, STEP)},
    {7500, alpha(CHASER, 0)},
    {7500, play(STEP)},
    {9000, play(STEP)},
    {10500, pose(CHASER, {.scale = 2, .angle = 358, .x = 313, .y = 57})},
    {10500, alpha(CHASER, 1)},
    {10500, play(STEP)},
    {12200, pose(CHASER, {.angle = 0, .x = 197, .y = 74}, STEP)},
    {13900, pose(CHASER, {.angle = 1, .x = 54, .y = 26}, STEP)},
    {15400, alpha(CHASER, 0)},
    {15400, setFieldFlag("_MonsterNearby", false)},
    {16400, play(STEP)},
    {17400, play(STEP)},
    {20400, setFlag("Cutscene", true)},
    {20400, line("Thank god! I think it went away!")},
    {20700, counter(1)},
};
constexpr Step AUNT_SEARCH_ROWS[] = {
    {1500, {}},
    {3000, create(actor::Aunt, 107, -11, "Scene2", CHASER)},
    {3000, animate(CHASER, "Standing")},
    {3000, grow(CHASER, 0.4)},
    {3000, place(CHASER, 107, -11)},
    {4600, pose(CHASER, {.scale = 0.45, .angle = 1, .x = 161, .y = -9}, AUNT_STEP_NEAR)},
    {6300, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 224, .y = -10}, AUNT_STEP_FAR)},
    {7800, alpha(CHASER, 0)},
    {7800, play(AUNT_STEP_NEAR)},
    {9300, play(AUNT_STEP_FAR)},
    {10800, pose(CHASER, {.scale = 2, .angle = 0, .x = 306, .y = 39})},
    {10800, alpha(CHASER, 1)},
    {10800, play(AUNT_STEP_NEAR)},
    {12500, pose(CHASER, {.scale = 2, .angle = 359, .x = 185, .y = 17}, AUNT_STEP_FAR)},
    {14200, pose(CHASER, {.scale = 2, .angle = 0, .x = 70, .y = 32}, AUNT_STEP_NEAR)},
    {15700, alpha(CHASER, 0)},
    {15700, setFieldFlag("_MonsterNearby", false)},
    {16700, play(AUNT_STEP_FAR)},
    {17700, play(AUNT_STEP_NEAR)},
    {20700, setFlag("Cutscene", true)},
    {20700, line("Thank god! I think she went away!")},
    {21000, counter(1)},
};

// ---- The approaches (from _customEvent_ChaseDeath with types 1 to 4): the chaser comes
// close in steps of 200 ms, then the door bursts (types 5 and 6) ----
constexpr Do BURST_IN_MONSTER = setFieldNumber("_ChaseDeathType", 5);
constexpr Do BURST_IN_AUNT = setFieldNumber("_ChaseDeathType", 6);
constexpr Do DEATH_AGAIN = handle<&S::_customEvent_ChaseDeath>();

constexpr Step MONSTER_RIGHT[] = {
    {1000, play(MONSTER_ROAR)},
    {1000, create(actor::Creature, 212, 18, "Scene1", CHASER)},
    {1000, grow(CHASER, 0.3)},
    {1000, spin(CHASER, 1)},
    {1200, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 192, .y = 32}, STEP)},
    {1400, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 178, .y = 38}, STEP)},
    {1600, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 195, .y = 52}, STEP)},
    {1800, pose(CHASER, {.scale = 1, .angle = 1, .x = 193, .y = 63}, STEP)},
    {2000, pose(CHASER, {.scale = 2, .angle = 0, .x = 199, .y = 108}, STEP)},
    {3000, BURST_IN_MONSTER},
    {3000, DEATH_AGAIN},
};
constexpr Step MONSTER_LEFT[] = {
    {1000, play(MONSTER_ROAR)},
    {1000, create(actor::Creature, 124, 18, "Scene1", CHASER)},
    {1000, grow(CHASER, 0.3)},
    {1000, spin(CHASER, 1)},
    {1200, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 141, .y = 32}, STEP)},
    {1400, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 164, .y = 38}, STEP)},
    {1600, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 195, .y = 52}, STEP)},
    {1800, pose(CHASER, {.scale = 1, .angle = 1, .x = 193, .y = 63}, STEP)},
    {2000, pose(CHASER, {.scale = 2, .angle = 0, .x = 199, .y = 108}, STEP)},
    {3000, BURST_IN_MONSTER},
    {3000, DEATH_AGAIN},
};
constexpr Step AUNT_RIGHT[] = {
    {1000, create(actor::Aunt, 216, -11, "Scene1", CHASER)},
    {1000, animate(CHASER, "Standing")},
    {1000, grow(CHASER, 0.4)},
    {1000, place(CHASER, 216, -11)},
    {1200, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 188, .y = -2}, AUNT_STEP_FAR)},
    {1400, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 160, .y = 6})},
    {1600, pose(CHASER, {.scale = 0.8, .angle = 359, .x = 179, .y = 8})},
    {1800, pose(CHASER, {.scale = 1, .angle = 0, .x = 196, .y = 14}, AUNT_STEP_NEAR)},
    {2000, pose(CHASER, {.scale = 1.5, .angle = 1, .x = 176, .y = -1})},
    {3000, BURST_IN_AUNT},
    {3000, DEATH_AGAIN},
};
constexpr Step AUNT_LEFT[] = {
    {1000, create(actor::Aunt, 111, -11, "Scene1", CHASER)},
    {1000, animate(CHASER, "Standing")},
    {1000, grow(CHASER, 0.4)},
    {1000, toBottom(CHASER)},
    {1000, place(CHASER, 111, -11)},
    {1200, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 138, .y = -2}, AUNT_STEP_NEAR)},
    {1400, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 160, .y = 6})},
    {1600, pose(CHASER, {.scale = 0.8, .angle = 359, .x = 179, .y = 8})},
    {1800, pose(CHASER, {.scale = 1, .angle = 0, .x = 196, .y = 14}, AUNT_STEP_FAR)},
    {2000, pose(CHASER, {.scale = 1.5, .angle = 1, .x = 176, .y = -1})},
    {3000, BURST_IN_AUNT},
    {3000, DEATH_AGAIN},
};

// ---- The door bursts open; the kill comes 1700 ms later with the looped game-over
// music, timed from the kill ----
constexpr Step MONSTER_BURSTS[] = {
    {0, alpha(DOOR, 0)},
    {0, grow(CHASER, 1)},
    {0, place(CHASER, 183, 102)},
    {0, play(DOOR_BURSTS)},
    {200, {}},
    {1700, handle<&S::monsterKill>()},
    {5200, loop(GAME_OVER_MUSIC), 1700},
    {5200, musicFadeIn(2, 0.2), 1700},
    {5200, setText("BackgroundMusic", "GameOver"), 1700},
};
constexpr Step AUNT_BURSTS[] = {
    {0, alpha(DOOR, 0)},
    {0, play(AUNT_AT_DOOR)},
    {0, grow(CHASER, 1)},
    {0, place(CHASER, 171, 26)},
    {0, play(DOOR_BURSTS)},
    {200, {}},
    {1700, handle<&S::auntKill>()},
    {5200, loop(GAME_OVER_MUSIC), 1700},
    {5200, musicFadeIn(2, 0.2), 1700},
    {5200, setText("BackgroundMusic", "GameOver"), 1700},
};

// ---- After a heard press: the chaser, invisible since the end of the search, throws
// itself at the door; the kill has the game-over music played once ----
constexpr Step MONSTER_DOOR_ROWS[] = {
    {0, place(CHASER, 560, 398)},
    {0, grow(CHASER, 4)},
    {0, alpha(CHASER, 1)},
    {0, moveTo(CHASER, 245, 361, 0.3)},
    {1500, alpha(DOOR, 0)},
    {1500, grow(CHASER, 1)},
    {1500, place(CHASER, 183, 102)},
    {1500, play(DOOR_BURSTS)},
    {1700, play(MONSTER_ROAR)},
    {3200, handle<&S::monsterKill>()},
    {6700, play(GAME_OVER_MUSIC), 3200},
    {6700, musicFadeIn(2, 0.2), 3200},
    {6700, setText("BackgroundMusic", "GameOver"), 3200},
};
constexpr Step AUNT_DOOR_ROWS[] = {
    {0, place(CHASER, 473, 49)},
    {0, grow(CHASER, 3)},
    {0, alpha(CHASER, 1)},
    {0, moveTo(CHASER, 210, 86, 0.3)},
    {1500, alpha(DOOR, 0)},
    {1500, play(AUNT_AT_DOOR)},
    {1500, grow(CHASER, 1)},
    {1500, place(CHASER, 171, 26)},
    {1500, play(DOOR_BURSTS)},
    {1700, play(AUNT_SHRIEK)},
    {3200, handle<&S::auntKill>()},
    {6700, play(GAME_OVER_MUSIC), 3200},
    {6700, musicFadeIn(2, 0.2), 3200},
    {6700, setText("BackgroundMusic", "GameOver"), 3200},
};

// ---- The kills (the music comes from the step that called them) ----
constexpr Step MONSTER_KILL_ROWS[] = {
    {0, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})},
    {0, play(DEATH_EFFECT)},
    {0, fadeOut(2, 3.5)},
    {0, play({sound::DeathBlow, 14})},
    {0, deathEffect()},
    {0, shake(0.02, 1)},
    {0, stopHeartbeat()},
    {1000, countDeath(8)},
    {1000, play({sound::MonsterKillCount, 15})},
    {4000, gameOver(), 0},
};
constexpr Step AUNT_KILL_ROWS[] = {
    {0, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})},
    {0, play({sound::AuntCatch, 14})},
    {0, play(DEATH_EFFECT)},
    {0, fadeOut(2, 3.5)},
    {0, deathEffect()},
    {0, shake(0.02, 1)},
    {0, stopHeartbeat()},
    {1000, countDeath(9)},
    {1000, play({sound::AuntUnseenCount, 15})},
    {4000, gameOver(), 0},
};

constexpr std::span<const Step> DEATH_ROWS[] = {MONSTER_RIGHT, MONSTER_LEFT,   AUNT_RIGHT,
                                                AUNT_LEFT,     MONSTER_BURSTS, AUNT_BURSTS};

}  // namespace

const std::span<const Step> S::MONSTER_SEARCH = MONSTER_SEARCH_ROWS;
const std::span<const Step> S::AUNT_SEARCH = AUNT_SEARCH_ROWS;
const std::span<const std::span<const Step>> S::DEATHS = DEATH_ROWS;
const std::span<const Step> S::MONSTER_AT_THE_DOOR = MONSTER_DOOR_ROWS;
const std::span<const Step> S::AUNT_AT_THE_DOOR = AUNT_DOOR_ROWS;
const std::span<const Step> S::MONSTER_KILL = MONSTER_KILL_ROWS;
const std::span<const Step> S::AUNT_KILL = AUNT_KILL_ROWS;

}  // namespace scripts
