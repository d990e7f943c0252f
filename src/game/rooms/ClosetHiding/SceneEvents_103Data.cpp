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

// The monster's step on channel 13, played alone or as the sound of a pose row, in the search and
// in both monster approaches.
constexpr Sound STEP{sound::MonsterStep, 13};
// The aunt's two steps, as in the chases: the far one on channel 13, the near one on 20.
constexpr Sound AUNT_STEP_FAR{sound::AuntStepFar, 13};
constexpr Sound AUNT_STEP_NEAR{sound::AuntStepNear, 20};
constexpr Sound MONSTER_ROAR{sound::MonsterRoar, 12};  // the creature's roar as it finds the player
constexpr Sound AUNT_SHRIEK{sound::AuntShriek, 12};    // the aunt's shriek as she finds the player
constexpr Sound DOOR_BURSTS{sound::DoorB, 25};         // the closet door flung open
constexpr Sound AUNT_AT_DOOR{sound::GivesWay, 14};     // the aunt tears at the door
// Played at the start of both kill tables.
constexpr Sound DEATH_EFFECT{sound::DeathEffect, 3};
// Looped by the burst tables and played once by the door tables.
constexpr Sound GAME_OVER_MUSIC{sound::GameOverMusic, 2};
// The burst and door tables set this actor's alpha to 0 as the chaser breaks in.
constexpr ActorRef DOOR = sceneActor(closet_hiding::CLOSET_DOOR);

// ---- The searches (from _customEvent_MonsterSearching) ----
constexpr auto MONSTER_SEARCH_ROWS = timeline(
    at(1500, play(STEP)), at(3000, create(actor::Creature, 131, 29, "Scene1", CHASER)), at(3000, grow(CHASER, 0.4)),
    at(3000, toBottom(CHASER)), at(3000, spin(CHASER, 1)), at(3000, play(STEP)),
    at(4600, pose(CHASER, {.x = 177, .y = 30}, STEP)), at(6000, pose(CHASER, {.angle = 0, .x = 225, .y = 31}, STEP)),
    at(7500, alpha(CHASER, 0)), at(7500, play(STEP)), at(9000, play(STEP)),
    at(10500, pose(CHASER, {.scale = 2, .angle = 358, .x = 313, .y = 57})), at(10500, alpha(CHASER, 1)),
    at(10500, play(STEP)), at(12200, pose(CHASER, {.angle = 0, .x = 197, .y = 74}, STEP)),
    at(13900, pose(CHASER, {.angle = 1, .x = 54, .y = 26}, STEP)), at(15400, alpha(CHASER, 0)),
    at(15400, setFieldFlag("_MonsterNearby", false)), at(16400, play(STEP)), at(17400, play(STEP)),
    at(20400, setFlag("Cutscene", true)), at(20400, line("Thank god! I think it went away!")), at(20700, counter(1)));
// Has the monster search's shape, but from 6300 ms on each step comes 300 ms later, alternating
// the far and near steps. It ends with the aunt invisible, _MonsterNearby cleared at 15700 and the
// relief line at 20700. The door tables later re-place her and set alpha 1.
constexpr auto AUNT_SEARCH_ROWS = timeline(
    at(1500, nothing()), at(3000, create(actor::Aunt, 107, -11, "Scene2", CHASER)),
    at(3000, animate(CHASER, "Standing")), at(3000, grow(CHASER, 0.4)), at(3000, place(CHASER, 107, -11)),
    at(4600, pose(CHASER, {.scale = 0.45, .angle = 1, .x = 161, .y = -9}, AUNT_STEP_NEAR)),
    at(6300, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 224, .y = -10}, AUNT_STEP_FAR)), at(7800, alpha(CHASER, 0)),
    at(7800, play(AUNT_STEP_NEAR)), at(9300, play(AUNT_STEP_FAR)),
    at(10800, pose(CHASER, {.scale = 2, .angle = 0, .x = 306, .y = 39})), at(10800, alpha(CHASER, 1)),
    at(10800, play(AUNT_STEP_NEAR)),
    at(12500, pose(CHASER, {.scale = 2, .angle = 359, .x = 185, .y = 17}, AUNT_STEP_FAR)),
    at(14200, pose(CHASER, {.scale = 2, .angle = 0, .x = 70, .y = 32}, AUNT_STEP_NEAR)), at(15700, alpha(CHASER, 0)),
    at(15700, setFieldFlag("_MonsterNearby", false)), at(16700, play(AUNT_STEP_FAR)), at(17700, play(AUNT_STEP_NEAR)),
    at(20700, setFlag("Cutscene", true)), at(20700, line("Thank god! I think she went away!")), at(21000, counter(1)));

// ---- The approaches (from _customEvent_ChaseDeath with types 1 to 4): the chaser comes
// close in steps of 200 ms, then the door bursts (types 5 and 6) ----
constexpr Do BURST_IN_MONSTER = setFieldNumber("_ChaseDeathType", 5);
// Listed before DEATH_AGAIN at the same 3000 ms, so _customEvent_ChaseDeath reads the new type.
// Type 5 runs DEATHS[4] (MONSTER_BURSTS) and type 6 runs DEATHS[5] (AUNT_BURSTS).
constexpr Do BURST_IN_AUNT = setFieldNumber("_ChaseDeathType", 6);
// Re-enters _customEvent_ChaseDeath, which runs the table matching the type just set.
constexpr Do DEATH_AGAIN = handle<&S::_customEvent_ChaseDeath>();

// Death type 1: the creature appears at x 212 and closes in one pose every 200 ms, reaching scale
// 2 at 199,108 by 2000 ms.
constexpr auto MONSTER_RIGHT =
    timeline(at(1000, play(MONSTER_ROAR)), at(1000, create(actor::Creature, 212, 18, "Scene1", CHASER)),
             at(1000, grow(CHASER, 0.3)), at(1000, spin(CHASER, 1)),
             at(1200, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 192, .y = 32}, STEP)),
             at(1400, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 178, .y = 38}, STEP)),
             at(1600, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 195, .y = 52}, STEP)),
             at(1800, pose(CHASER, {.scale = 1, .angle = 1, .x = 193, .y = 63}, STEP)),
             at(2000, pose(CHASER, {.scale = 2, .angle = 0, .x = 199, .y = 108}, STEP)), at(3000, BURST_IN_MONSTER),
             at(3000, DEATH_AGAIN));
// Death type 2: the creature starts at x 124 and takes the same last three poses as MONSTER_RIGHT
// from 1600 ms.
constexpr auto MONSTER_LEFT =
    timeline(at(1000, play(MONSTER_ROAR)), at(1000, create(actor::Creature, 124, 18, "Scene1", CHASER)),
             at(1000, grow(CHASER, 0.3)), at(1000, spin(CHASER, 1)),
             at(1200, pose(CHASER, {.scale = 0.4, .angle = 0, .x = 141, .y = 32}, STEP)),
             at(1400, pose(CHASER, {.scale = 0.5, .angle = 359, .x = 164, .y = 38}, STEP)),
             at(1600, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 195, .y = 52}, STEP)),
             at(1800, pose(CHASER, {.scale = 1, .angle = 1, .x = 193, .y = 63}, STEP)),
             at(2000, pose(CHASER, {.scale = 2, .angle = 0, .x = 199, .y = 108}, STEP)), at(3000, BURST_IN_MONSTER),
             at(3000, DEATH_AGAIN));
// Death type 3: the aunt closes in to scale 1.5 at 176,-1. Only two of her five poses carry a
// step, and no find sound plays.
constexpr auto AUNT_RIGHT =
    timeline(at(1000, create(actor::Aunt, 216, -11, "Scene1", CHASER)), at(1000, animate(CHASER, "Standing")),
             at(1000, grow(CHASER, 0.4)), at(1000, place(CHASER, 216, -11)),
             at(1200, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 188, .y = -2}, AUNT_STEP_FAR)),
             at(1400, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 160, .y = 6})),
             at(1600, pose(CHASER, {.scale = 0.8, .angle = 359, .x = 179, .y = 8})),
             at(1800, pose(CHASER, {.scale = 1, .angle = 0, .x = 196, .y = 14}, AUNT_STEP_NEAR)),
             at(2000, pose(CHASER, {.scale = 1.5, .angle = 1, .x = 176, .y = -1})), at(3000, BURST_IN_AUNT),
             at(3000, DEATH_AGAIN));
// Death type 4: the aunt follows AUNT_RIGHT's last three poses, but she is also sent to the
// bottom, and her near and far steps are swapped.
constexpr auto AUNT_LEFT =
    timeline(at(1000, create(actor::Aunt, 111, -11, "Scene1", CHASER)), at(1000, animate(CHASER, "Standing")),
             at(1000, grow(CHASER, 0.4)), at(1000, toBottom(CHASER)), at(1000, place(CHASER, 111, -11)),
             at(1200, pose(CHASER, {.scale = 0.5, .angle = 1, .x = 138, .y = -2}, AUNT_STEP_NEAR)),
             at(1400, pose(CHASER, {.scale = 0.6, .angle = 0, .x = 160, .y = 6})),
             at(1600, pose(CHASER, {.scale = 0.8, .angle = 359, .x = 179, .y = 8})),
             at(1800, pose(CHASER, {.scale = 1, .angle = 0, .x = 196, .y = 14}, AUNT_STEP_FAR)),
             at(2000, pose(CHASER, {.scale = 1.5, .angle = 1, .x = 176, .y = -1})), at(3000, BURST_IN_AUNT),
             at(3000, DEATH_AGAIN));

// ---- The door bursts open; the kill comes 1700 ms later with the looped game-over
// music, timed from the kill ----
constexpr auto MONSTER_BURSTS =
    timeline(at(0, alpha(DOOR, 0)), at(0, grow(CHASER, 1)), at(0, place(CHASER, 183, 102)), at(0, play(DOOR_BURSTS)),
             at(200, nothing()), at(1700, handle<&S::monsterKill>()), at(5200, loop(GAME_OVER_MUSIC)).from(1700),
             at(5200, musicFadeIn(2, 0.2)).from(1700), at(5200, setText("BackgroundMusic", "GameOver")).from(1700));
// Death type 6: like MONSTER_BURSTS, with the aunt tearing at the door and placed at 171,26, the
// same spot AUNT_DOOR_ROWS uses.
constexpr auto AUNT_BURSTS =
    timeline(at(0, alpha(DOOR, 0)), at(0, play(AUNT_AT_DOOR)), at(0, grow(CHASER, 1)), at(0, place(CHASER, 171, 26)),
             at(0, play(DOOR_BURSTS)), at(200, nothing()), at(1700, handle<&S::auntKill>()),
             at(5200, loop(GAME_OVER_MUSIC)).from(1700), at(5200, musicFadeIn(2, 0.2)).from(1700),
             at(5200, setText("BackgroundMusic", "GameOver")).from(1700));

// ---- After a heard press: the chaser, invisible since the end of the search, throws
// itself at the door; the kill has the game-over music played once ----
constexpr auto MONSTER_DOOR_ROWS =
    timeline(at(0, place(CHASER, 560, 398)), at(0, grow(CHASER, 4)), at(0, alpha(CHASER, 1)),
             at(0, moveTo(CHASER, 245, 361, 0.3)), at(1500, alpha(DOOR, 0)), at(1500, grow(CHASER, 1)),
             at(1500, place(CHASER, 183, 102)), at(1500, play(DOOR_BURSTS)), at(1700, play(MONSTER_ROAR)),
             at(3200, handle<&S::monsterKill>()), at(6700, play(GAME_OVER_MUSIC)).from(3200),
             at(6700, musicFadeIn(2, 0.2)).from(3200), at(6700, setText("BackgroundMusic", "GameOver")).from(3200));
// The aunt appears at 473,49 at scale 3 and moves to 210,86 over 0.3. At 1500 ms the door vanishes
// and she drops to scale 1 at 171,26. She shrieks at 1700 ms and the kill comes at 3200 ms.
constexpr auto AUNT_DOOR_ROWS =
    timeline(at(0, place(CHASER, 473, 49)), at(0, grow(CHASER, 3)), at(0, alpha(CHASER, 1)),
             at(0, moveTo(CHASER, 210, 86, 0.3)), at(1500, alpha(DOOR, 0)), at(1500, play(AUNT_AT_DOOR)),
             at(1500, grow(CHASER, 1)), at(1500, place(CHASER, 171, 26)), at(1500, play(DOOR_BURSTS)),
             at(1700, play(AUNT_SHRIEK)), at(3200, handle<&S::auntKill>()), at(6700, play(GAME_OVER_MUSIC)).from(3200),
             at(6700, musicFadeIn(2, 0.2)).from(3200), at(6700, setText("BackgroundMusic", "GameOver")).from(3200));

// ---- The kills (the music comes from the step that called them) ----
constexpr auto MONSTER_KILL_ROWS =
    timeline(at(0, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})), at(0, play(DEATH_EFFECT)),
             at(0, fadeOut(2, 3.5)), at(0, play({sound::DeathBlow, 14})), at(0, deathEffect()), at(0, shake(0.02, 1)),
             at(0, stopHeartbeat()), at(1000, countDeath(8)), at(1000, play({sound::MonsterKillCount, 15})),
             at(4000, gameOver()).from(0));
// Differs from MONSTER_KILL_ROWS in its pose, its catch sound and countDeath(9) instead of 8.
// gameOver comes 4000 ms from the table's start.
constexpr auto AUNT_KILL_ROWS =
    timeline(at(0, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(0, play({sound::AuntCatch, 14})),
             at(0, play(DEATH_EFFECT)), at(0, fadeOut(2, 3.5)), at(0, deathEffect()), at(0, shake(0.02, 1)),
             at(0, stopHeartbeat()), at(1000, countDeath(9)), at(1000, play({sound::AuntUnseenCount, 15})),
             at(4000, gameOver()).from(0));

// The index is the death type minus one. Reordering these changes which table every ARRIVAL type
// and the BURST_IN_ numbers 5 and 6 run.
constexpr std::span<const Step> DEATH_ROWS[] = {MONSTER_RIGHT, MONSTER_LEFT,   AUNT_RIGHT,
                                                AUNT_LEFT,     MONSTER_BURSTS, AUNT_BURSTS};

}  // namespace

// Binds the class's spans to the namespace-scope tables. Those tables have static storage, so the
// spans stay valid for the whole program.
const std::span<const Step> S::MONSTER_SEARCH = MONSTER_SEARCH_ROWS;
const std::span<const Step> S::AUNT_SEARCH = AUNT_SEARCH_ROWS;
// Six entries, so DEATHS.size() bounds the type loop in _customEvent_ChaseDeath at 6.
const std::span<const std::span<const Step>> S::DEATHS = DEATH_ROWS;
const std::span<const Step> S::MONSTER_AT_THE_DOOR = MONSTER_DOOR_ROWS;
const std::span<const Step> S::AUNT_AT_THE_DOOR = AUNT_DOOR_ROWS;
const std::span<const Step> S::MONSTER_KILL = MONSTER_KILL_ROWS;
const std::span<const Step> S::AUNT_KILL = AUNT_KILL_ROWS;

}  // namespace scripts
