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

// The monster's footstep; the search plays it with each pose and twice more after the creature has
// faded.
constexpr Sound STEP{sound::MonsterStep, 13};
constexpr Sound BEDROOM_DOOR{sound::DoorB, 12};  // the bedroom door as the chaser comes in

// The monster enters at 3000 ms, grown to 2, then takes five poses 1500 ms apart. At 12000 ms it
// is made transparent and _MonsterNearby is cleared, yet steps still sound at 13000 and 14000. The
// relief line comes at 17000 and counter(1) 300 ms later.
constexpr auto MONSTER_SEARCH_ROWS = timeline(
    at(1500, play(BEDROOM_DOOR)), at(3000, create(actor::Creature, 283, -228, "Scene1", CHASER)),
    at(3000, grow(CHASER, 2)), at(3000, toBottom(CHASER)),
    at(4500, pose(CHASER, {.scale = 2.1, .x = 243, .y = -195}, STEP)),
    at(6000, pose(CHASER, {.scale = 2.1, .x = 124, .y = -169}, STEP)),
    at(7500, pose(CHASER, {.scale = 2, .x = -14, .y = -159}, STEP)),
    at(9000, pose(CHASER, {.scale = 2, .x = 44, .y = -222}, STEP)),
    at(10500, pose(CHASER, {.scale = 2, .x = 196, .y = -223}, STEP)), at(12000, alpha(CHASER, 0)),
    at(12000, setFieldFlag("_MonsterNearby", false)), at(13000, play(STEP)), at(14000, play(STEP)),
    at(17000, setFlag("Cutscene", true)), at(17000, line("Thank god! I think it went away!")), at(17300, counter(1)));
// Same times as the monster's search. The aunt is set to Standing and placed at her spawn point,
// her poses carry no step sound, and the two nothing() rows keep the 13000 and 14000 slots silent.
constexpr auto AUNT_SEARCH_ROWS = timeline(
    at(1500, play(BEDROOM_DOOR)), at(3000, create(actor::Aunt, 324, -290, "Scene1", CHASER)),
    at(3000, animate(CHASER, "Standing")), at(3000, grow(CHASER, 2)), at(3000, place(CHASER, 324, -290)),
    at(4500, pose(CHASER, {.scale = 2.1, .x = 239, .y = -243})),
    at(6000, pose(CHASER, {.scale = 2, .x = 69, .y = -267})),
    at(7500, pose(CHASER, {.scale = 2.1, .x = 105, .y = -230})),
    at(9000, pose(CHASER, {.scale = 2, .x = -5, .y = -237})),
    at(10500, pose(CHASER, {.scale = 2, .x = -103, .y = -237})), at(12000, alpha(CHASER, 0)),
    at(12000, setFieldFlag("_MonsterNearby", false)), at(13000, nothing()), at(14000, nothing()),
    at(17000, setFlag("Cutscene", true)), at(17000, line("Thank god! I think she went away!")), at(17300, counter(1)));

// The arrival kills, from 1000 ms after init: the door, a wait, then the chaser and its
// strike at once.
constexpr Do STRIKE = handle<&S::_customEvent_ChaseDeath>();
// The creature appears at 354, -280, the point MONSTER_STRIKES places it at. STRIKE fires in the
// same 3000 ms row, so the strike starts where the chaser appears.
constexpr auto MONSTER_FINDS_ROWS =
    timeline(at(0, play(BEDROOM_DOOR)), at(1500, nothing()),
             at(3000, create(actor::Creature, 354, -280, "Scene1", CHASER)), at(3000, STRIKE));
// Likewise, 665, -372 matches the place row of AUNT_STRIKES.
constexpr auto AUNT_FINDS_ROWS =
    timeline(at(0, play(BEDROOM_DOOR)), at(1500, nothing()), at(3000, create(actor::Aunt, 665, -372, "Scene1", CHASER)),
             at(3000, animate(CHASER, "Standing")), at(3000, place(CHASER, 665, -372)), at(3000, STRIKE));

// alpha(CHASER, 1) makes the chaser visible whatever alpha a search left it at. It then spins,
// moves to 224, -131 over 0.2, and the kill count sound plays with countDeath(8).
constexpr auto MONSTER_STRIKES_ROWS =
    timeline(at(0, grow(CHASER, 2)), at(0, alpha(CHASER, 1)), at(0, spin(CHASER, 221)), at(0, place(CHASER, 354, -280)),
             at(0, moveTo(CHASER, 224, -131, 0.2)), at(100, playOnFreeChannel(sound::DeathEffect)),
             at(100, fadeOut(2, 3.5)), at(1000, shake(0.02, 1)).from(0), at(1000, stopHeartbeat()).from(0),
             at(2000, countDeath(8)), at(2000, play({sound::MonsterKillCount, 15})),
             at(3600, play({sound::GameOverMusic, 2})).from(100), at(3600, musicFadeIn(2, 0.2)).from(100),
             at(3600, setText("BackgroundMusic", "GameOver")).from(100), at(6000, gameOver()).from(2000));
// Differs from the monster's strike only in the grow of 3, the angle and path, the AuntCatch sound
// at 1000 ms, countDeath(9) and the missing count sound.
constexpr auto AUNT_STRIKES_ROWS =
    timeline(at(0, grow(CHASER, 3)), at(0, alpha(CHASER, 1)), at(0, spin(CHASER, 229)), at(0, place(CHASER, 665, -372)),
             at(0, moveTo(CHASER, 483, -225, 0.2)), at(100, playOnFreeChannel(sound::DeathEffect)),
             at(100, fadeOut(2, 3.5)), at(1000, play({sound::AuntCatch, 11})).from(0), at(1000, shake(0.02, 1)).from(0),
             at(1000, stopHeartbeat()).from(0), at(2000, countDeath(9)),
             at(3600, play({sound::GameOverMusic, 2})).from(100), at(3600, musicFadeIn(2, 0.2)).from(100),
             at(3600, setText("BackgroundMusic", "GameOver")).from(100), at(6000, gameOver()).from(2000));

}  // namespace

// Publishes the arrays as the class's static spans. They view namespace-scope constexpr data, so
// they stay valid for the whole run of the program.
const std::span<const Step> S::MONSTER_SEARCH = MONSTER_SEARCH_ROWS;
const std::span<const Step> S::AUNT_SEARCH = AUNT_SEARCH_ROWS;
const std::span<const Step> S::MONSTER_FINDS = MONSTER_FINDS_ROWS;
const std::span<const Step> S::AUNT_FINDS = AUNT_FINDS_ROWS;
const std::span<const Step> S::MONSTER_STRIKES = MONSTER_STRIKES_ROWS;
const std::span<const Step> S::AUNT_STRIKES = AUNT_STRIKES_ROWS;

}  // namespace scripts
