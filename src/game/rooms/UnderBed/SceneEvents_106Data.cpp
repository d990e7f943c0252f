// The bed hiding place's timed tables: the two searches, the arrival kills and the two
// strikes. Each delay of a strike counts from the step before it: the sting 100 ms
// after the start, the strike at 1000 ms, the count 1000 ms after the strike, the
// switch 4000 ms after the count.

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/UnderBed/SceneEvents_106.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_106;

namespace {

constexpr Sound STEP{sound::MonsterStep, 13};
constexpr Sound BEDROOM_DOOR{sound::DoorB, 12};  // the bedroom door as the chaser comes in

constexpr Step MONSTER_SEARCH_ROWS[] = {
    {1500, play(BEDROOM_DOOR)},
    {3000, create(actor::Creature, 283, -228, "Scene1", CHASER)},
    {3000, grow(CHASER, 2)},
    {3000, toBottom(CHASER)},
    {4500, pose(CHASER, {.scale = 2.1, .x = 243, .y = -195}, STEP)},
    {6000, pose(CHASER, {.scale = 2.1, .x = 124, .y = -169}, STEP)},
    {7500, pose(CHASER, {.scale = 2, .x = -14, .y = -159}, STEP)},
    {9000, pose(CHASER, {.scale = 2, .x = 44, .y = -222}, STEP)},
    {10500, pose(CHASER, {.scale = 2, .x = 196, .y = -223}, STEP)},
    {12000, alpha(CHASER, 0)},
    {12000, setFieldFlag("_MonsterNearby", false)},
    {13000, play(STEP)},
    {14000, play(STEP)},
    {17000, setFlag("Cutscene", true)},
    {17000, line("Thank god! I think it went away!")},
    {17300, counter(1)},
};
constexpr Step AUNT_SEARCH_ROWS[] = {
    {1500, play(BEDROOM_DOOR)},
    {3000, create(actor::Aunt, 324, -290, "Scene1", CHASER)},
    {3000, animate(CHASER, "Standing")},
    {3000, grow(CHASER, 2)},
    {3000, place(CHASER, 324, -290)},
    {4500, pose(CHASER, {.scale = 2.1, .x = 239, .y = -243})},
    {6000, pose(CHASER, {.scale = 2, .x = 69, .y = -267})},
    {7500, pose(CHASER, {.scale = 2.1, .x = 105, .y = -230})},
    {9000, pose(CHASER, {.scale = 2, .x = -5, .y = -237})},
    {10500, pose(CHASER, {.scale = 2, .x = -103, .y = -237})},
    {12000, alpha(CHASER, 0)},
    {12000, setFieldFlag("_MonsterNearby", false)},
    {13000, {}},
    {14000, {}},
    {17000, setFlag("Cutscene", true)},
    {17000, line("Thank god! I think she went away!")},
    {17300, counter(1)},
};

// The arrival kills, from 1000 ms after init: the door, a wait, then the chaser and its
// strike at once.
constexpr Do STRIKE = handle<&S::_customEvent_ChaseDeath>();
constexpr Step MONSTER_FINDS_ROWS[] = {
    {0, play(BEDROOM_DOOR)},
    {1500, {}},
    {3000, create(actor::Creature, 354, -280, "Scene1", CHASER)},
    {3000, STRIKE},
};
constexpr Step AUNT_FINDS_ROWS[] = {
    {0, play(BEDROOM_DOOR)},
    {1500, {}},
    {3000, create(actor::Aunt, 665, -372, "Scene1", CHASER)},
    {3000, animate(CHASER, "Standing")},
    {3000, place(CHASER, 665, -372)},
    {3000, STRIKE},
};

constexpr Step MONSTER_STRIKES_ROWS[] = {
    {0, grow(CHASER, 2)},
    {0, alpha(CHASER, 1)},
    {0, spin(CHASER, 221)},
    {0, place(CHASER, 354, -280)},
    {0, moveTo(CHASER, 224, -131, 0.2)},
    {100, playOnFreeChannel(sound::DeathEffect)},
    {100, fadeOut(2, 3.5)},
    {1000, shake(0.02, 1), 0},
    {1000, stopHeartbeat(), 0},
    {2000, countDeath(8)},
    {2000, play({sound::MonsterKillCount, 15})},
    {3600, play({sound::GameOverMusic, 2}), 100},
    {3600, musicFadeIn(2, 0.2), 100},
    {3600, setText("BackgroundMusic", "GameOver"), 100},
    {6000, gameOver(), 2000},
};
constexpr Step AUNT_STRIKES_ROWS[] = {
    {0, grow(CHASER, 3)},
    {0, alpha(CHASER, 1)},
    {0, spin(CHASER, 229)},
    {0, place(CHASER, 665, -372)},
    {0, moveTo(CHASER, 483, -225, 0.2)},
    {100, playOnFreeChannel(sound::DeathEffect)},
    {100, fadeOut(2, 3.5)},
    {1000, play({sound::AuntCatch, 11}), 0},
    {1000, shake(0.02, 1), 0},
    {1000, stopHeartbeat(), 0},
    {2000, countDeath(9)},
    {3600, play({sound::GameOverMusic, 2}), 100},
    {3600, musicFadeIn(2, 0.2), 100},
    {3600, setText("BackgroundMusic", "GameOver"), 100},
    {6000, gameOver(), 2000},
};

}  // namespace

const std::span<const Step> S::MONSTER_SEARCH = MONSTER_SEARCH_ROWS;
const std::span<const Step> S::AUNT_SEARCH = AUNT_SEARCH_ROWS;
const std::span<const Step> S::MONSTER_FINDS = MONSTER_FINDS_ROWS;
const std::span<const Step> S::AUNT_FINDS = AUNT_FINDS_ROWS;
const std::span<const Step> S::MONSTER_STRIKES = MONSTER_STRIKES_ROWS;
const std::span<const Step> S::AUNT_STRIKES = AUNT_STRIKES_ROWS;

}  // namespace scripts
