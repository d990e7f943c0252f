// The second living room's timed sequences: the monster's arrival, the toy soldier's
// distraction, the shovel's theft, the monster's death, the piano's noise, the clock's
// clicks and the chase death. Times are from the start of each (the arrival's from the
// room's entry).

#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/SecondLivingRoom/Ids.h"
#include "game/rooms/SecondLivingRoom/SceneEvents_35.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_35;

namespace {

constexpr ActorRef UNCLE_HEAD = held("_UncleHead");
using namespace second_living_room;
constexpr Do EVALUATE = tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems");

// ---- The arrival: tremors, a head at the window, the body ----
// The steps at 3, 7 and 10 s are scheduled by the entry's step, not by the step before.
constexpr Sound TREMOR{TREMOR_SOUND, 13};
constexpr auto ARRIVAL_STEPS = timeline(
    at(0, beginCutscene()), at(0, fadeOut(1, 2)), at(1000, play(TREMOR)), at(1000, shake(0.02, 1)),
    at(1000, setNumber("HeartbeatCounter", 20)), at(1000, tell("Heartbeat", "_customEvent_MedHB")),
    at(2000, play({NOISE_SOUND, 18})), at(3000, say("What was that?!")).from(0), at(7000, play(TREMOR)).from(0),
    at(7000, shake(0.03, 1)).from(0), at(10000, setNumber("HeartbeatCounter", 5)).from(0),
    at(10000, shake(0.03, 0.3)).from(0), at(10000, highHeartbeat()).from(0), at(10000, play(TREMOR)).from(0),
    at(10000, play({HEAD_SOUND, 12})).from(0), at(10000, create(type::FIRST_HEAD, 200, 57, "Scene2")).from(0),
    at(11000, handle<&S::recycleFirstHead>()), at(11000, create(type::BODY, 154, 70, "Scene1", CENTIPEDE)),
    at(11000, effect({BODY_SOUND, 23})), at(11000, shake(0.05, 1)), at(11200, zoomScareIn(165, 90, 50, 1)),
    at(13100, shoutTo(CENTIPEDE, "_customEvent_ReturnToNormal")), at(13100, zoomScareOut()),
    at(14000, shoutTo(CENTIPEDE, "_customEvent_IdleHead")), at(14000, handle<&S::arrivalEnds>()));

// ---- The toy soldier walks in and holds the monster's gaze ----
constexpr auto DISTRACTION_STEPS = timeline(
    at(0, setText("Selected_Item", "none")), at(0, EVALUATE), at(0, setFlag("Cutscene", true)),
    at(0, shoutTo(CENTIPEDE, "_customEvent_StopIdleHead")), at(0, removeFromInv("ToySoldier2")),
    at(0, say("Let's see if this can distract it.")), at(4000, create(type::TOY_SOLDIER, 312, 202, "Scene1", SOLDIER)),
    at(5000, shoutTo(CENTIPEDE, "_customEvent_TurnRight")), at(6000, moveTo(SOLDIER, 364, 160, 6)),
    at(6000, shoutTo(SOLDIER, "_customEvent_StartMoving")), at(9000, setNumber("Fogna_Status", 2)),
    at(9000, setFlag("Cutscene", false)));

// ---- The shovel is taken while the monster watches the soldier ----
constexpr auto THEFT_STEPS =
    timeline(at(0, setFlag("Cutscene", true)), at(0, say("I hope my little distraction is going to work...")),
             at(5000, addToInv("Shovel", 186, 26)), at(6000, shoutTo(SOLDIER, "_customEvent_StopMoving")),
             at(6000, handle<&S::soldierFalls>()), at(7000, shoutTo(CENTIPEDE, "_customEvent_TurnLeft")),
             at(7000, shoutTo(CENTIPEDE, "_customEvent_IdleHead")), at(8000, say("Phew! That was close!")),
             at(8000, setNumber("Fogna_Status", 3)), at(8000, setFlag("Cutscene", false)));

// ---- The monster's death: the head flies off, the body collapses and throws up ----
// The vomit and the end are both scheduled by the step at 7 s.
constexpr auto MONSTER_DIES_STEPS = timeline(
    at(0, setFlag("Cutscene", true)), at(0, setNumber("Fogna_Status", 4)), at(0, setText("Selected_Item", "none")),
    at(0, shoutTo(CENTIPEDE, "_customEvent_StopIdleHead")),
    at(0, say("I feel horrible in doing this, but I don't see any other", "way. I'm sorry uncle!")), at(0, EVALUATE),
    at(5000, create(type::FLYING_HEAD, 264, 252, "Scene3", UNCLE_HEAD)), at(5000, handle<&S::headFlies>()),
    at(6000, shoutTo(CENTIPEDE, "_customEvent_TurnRight")), at(7000, recycle(UNCLE_HEAD)),
    at(7000, shoutTo(CENTIPEDE, "_customEvent_FognaDeath")),
    at(14200, handle<&S::_customEvent_FognaVomit>()).from(7000), at(19000, play({sound::LockOpens, 27})).from(7000),
    at(19000, say("Woah! That worked a bit too well!")).from(7000), at(19000, setFlag("Cutscene", false)).from(7000));

// ---- The piano's noise wakes the monster, which kills ----
constexpr auto PIANO_WAKES_IT_STEPS =
    timeline(at(0, beginCutscene()), at(0, play({PIANO_SOUND, 8})), at(200, shoutTo(CENTIPEDE, "_customEvent_Death")));

// ---- The clock's close-up: a line, then the way to the close-up ----
constexpr auto CLOSER_LOOK = timeline(at(0, line("I'd better take a closer look...")), after(500, counter(2)));
// No such scene in the preview: the loading road brings the player back.
constexpr auto TO_THE_CLOSE_UP =
    timeline(at(300, setText("Next_Scene", "Scene_Puzzle_Clock")), at(300, setFlag("Cutscene", false)),
             at(300, setFlag("Can_Save", true)), at(300, fadeOut(1, 2)), at(300, fadeOut(4, 2)),
             at(300, switchTo(kSceneLoading, 0.5, 0.3, 0)));
constexpr CutsceneStep CLOCK_STEPS_TABLE[] = {
    {.code = 1, .then = CLOSER_LOOK},
    {.code = 2, .stop = true, .then = TO_THE_CLOSE_UP},
};

// ---- The chase death: only heard, then the strike ----
constexpr Finale MONSTER_KILLS{
    .catchSound = sound::DeathBlow, .effect = "Slash", .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale AUNT_KILLS{
    .catchSound = sound::AuntCatch, .effect = "Normal", .cause = 9, .countedSound = sound::DeathBlow};
constexpr auto MONSTER_DEATH = timeline(at(0, play({sound::MonsterRoar, 12})), at(1500, play({sound::MonsterStep, 13})),
                                        at(1700, play({sound::MonsterStep, 13})), at(1900, finale(MONSTER_KILLS)));
constexpr auto AUNT_DEATH = timeline(at(0, play({sound::AuntShriek, 12})), at(1500, play({sound::AuntStepNear, 20})),
                                     at(1700, play({sound::AuntStepFar, 13})), at(2300, finale(AUNT_KILLS)));
// Variant A for a chase code below 100, B for any other (or none).
constexpr CodeRule DEATH_BY_CODE[] = {below(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};

}  // namespace

const std::span<const Step> S::ARRIVAL = ARRIVAL_STEPS;
const std::span<const Step> S::DISTRACTION = DISTRACTION_STEPS;
const std::span<const Step> S::THEFT = THEFT_STEPS;
const std::span<const Step> S::MONSTER_DIES = MONSTER_DIES_STEPS;
const std::span<const Step> S::PIANO_WAKES_IT = PIANO_WAKES_IT_STEPS;
const std::span<const CutsceneStep> S::CLOCK_STEPS = CLOCK_STEPS_TABLE;
// The room sets Cutscene on entry and then starts its death, so the death has no entry
// test; the room keeps no death type and leaves ChaseState as the chase left it.
const DeathPlan S::DEATHS{.rules = DEATH_BY_CODE,
                          .variants = DEATH_VARIANTS,
                          .entryTest = false,
                          .variantField = nullptr,
                          .markChaseOver = false};

}  // namespace scripts
