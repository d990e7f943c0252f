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

constexpr ActorRef CENTIPEDE = held("_Centipede");
constexpr ActorRef SOLDIER = held("_ToySoldier");
constexpr ActorRef UNCLE_HEAD = held("_UncleHead");
using namespace second_living_room;
constexpr Do EVALUATE = tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems");

// ---- The arrival: tremors, a head at the window, the body ----
// The steps at 1, 3, 7 and 10 s are all timed from the entry.
constexpr Step ARRIVAL_STEPS[] = {
    {0, setFlag("Cutscene", true)},
    {0, setFlag("Can_Save", false)},
    {0, fadeOut(1, 2)},
    {1000, play({367, 13})},
    {1000, shake(0.02, 1)},
    {1000, setNumber("HeartbeatCounter", 20)},
    {1000, tell("Heartbeat", "_customEvent_MedHB")},
    {2000, play({1210, 18})},
    {3000, say("What was that?!"), 0},
    {7000, play({367, 13}), 0},
    {7000, shake(0.03, 1), 0},
    {10000, setNumber("HeartbeatCounter", 5), 0},
    {10000, shake(0.03, 0.3), 0},
    {10000, highHeartbeat(), 0},
    {10000, play({367, 13}), 0},
    {10000, play({89, 12}), 0},
    {10000, create(type::FIRST_HEAD, 200, 57, "Scene2"), 0},
    {11000, handle<&S::recycleFirstHead>()},
    {11000, create(type::BODY, 154, 70, "Scene1", CENTIPEDE)},
    {11000, effect({1164, 23})},
    {11000, shake(0.05, 1)},
    {11200, tell("Inventory_Behaviour", "_customBlock_ZoomScare_In", 165, 90, 50, 1)},
    {13100, shoutTo(CENTIPEDE, "_customEvent_ReturnToNormal")},
    {13100, zoomScareOut()},
    {14000, shoutTo(CENTIPEDE, "_customEvent_IdleHead")},
    {14000, handle<&S::arrivalEnds>()},
};

// ---- The toy soldier walks in and holds the monster's gaze ----
constexpr Step DISTRACTION_STEPS[] = {
    {0, setText("Selected_Item", "none")},
    {0, EVALUATE},
    {0, setFlag("Cutscene", true)},
    {0, shoutTo(CENTIPEDE, "_customEvent_StopIdleHead")},
    {0, tellText("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv", "ToySoldier2")},
    {0, say("Let's see if this can distract it.")},
    {4000, create(type::TOY_SOLDIER, 312, 202, "Scene1", SOLDIER)},
    {5000, shoutTo(CENTIPEDE, "_customEvent_TurnRight")},
    {6000, moveTo(SOLDIER, 364, 160, 6)},
    {6000, shoutTo(SOLDIER, "_customEvent_StartMoving")},
    {9000, setNumber("Fogna_Status", 2)},
    {9000, setFlag("Cutscene", false)},
};

// ---- The shovel is taken while the monster watches the soldier ----
constexpr Step THEFT_STEPS[] = {
    {0, setFlag("Cutscene", true)},
    {0, say("I hope my little distraction is going to work...")},
    {5000, addToInv("Shovel", 186, 26)},
    {6000, shoutTo(SOLDIER, "_customEvent_StopMoving")},
    {6000, handle<&S::soldierFalls>()},
    {7000, shoutTo(CENTIPEDE, "_customEvent_TurnLeft")},
    {7000, shoutTo(CENTIPEDE, "_customEvent_IdleHead")},
    {8000, say("Phew! That was close!")},
    {8000, setNumber("Fogna_Status", 3)},
    {8000, setFlag("Cutscene", false)},
};

// ---- The monster's death: the head flies off, the body collapses and throws up ----
constexpr Step MONSTER_DIES_STEPS[] = {
    {0, setFlag("Cutscene", true)},
    {0, setNumber("Fogna_Status", 4)},
    {0, setText("Selected_Item", "none")},
    {0, shoutTo(CENTIPEDE, "_customEvent_StopIdleHead")},
    {0, say("I feel horrible in doing this, but I don't see any other", "way. I'm sorry uncle!")},
    {0, EVALUATE},
    {5000, create(type::FLYING_HEAD, 264, 252, "Scene3", UNCLE_HEAD)},
    {5000, handle<&S::headFlies>()},
    {6000, shoutTo(CENTIPEDE, "_customEvent_TurnRight")},
    {7000, recycle(UNCLE_HEAD)},
    {7000, shoutTo(CENTIPEDE, "_customEvent_FognaDeath")},
    {14200, handle<&S::_customEvent_FognaVomit>(), 7000},
    {19000, play({sound::LockOpens, 27}), 7000},
    {19000, say("Woah! That worked a bit too well!"), 7000},
    {19000, setFlag("Cutscene", false), 7000},
};

// ---- The piano's noise wakes the monster, which kills ----
constexpr Step PIANO_WAKES_IT_STEPS[] = {
    {0, setFlag("Can_Save", false)},
    {0, setFlag("Cutscene", true)},
    {0, play({300, 8})},
    {200, shoutTo(CENTIPEDE, "_customEvent_Death")},
};

// ---- The clock's close-up: a line, then the way to the close-up ----
constexpr Step CLOSER_LOOK[] = {
    {0, line("I'd better take a closer look...")},
    {500, counter(2)},
};
constexpr Step TO_THE_CLOSE_UP[] = {
    {300, setText("Next_Scene", "Scene_Puzzle_Clock")},
    {300, setFlag("Cutscene", false)},
    {300, setFlag("Can_Save", true)},
    {300, fadeOut(1, 2)},
    {300, fadeOut(4, 2)},
    {300, switchTo(kSceneLoading, 0.5, 0.3, 0)},
};
constexpr CutsceneStep CLOCK_STEPS_TABLE[] = {
    {.code = 1, .then = CLOSER_LOOK},
    {.code = 2, .stop = true, .then = TO_THE_CLOSE_UP},
};

// ---- The chase death: only heard, then the strike ----
constexpr Finale MONSTER_KILLS{
    .catchSound = sound::DeathBlow, .effect = "Slash", .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale AUNT_KILLS{
    .catchSound = sound::AuntCatch, .effect = "Normal", .cause = 9, .countedSound = sound::DeathBlow};
constexpr Step MONSTER_DEATH[] = {
    {0, play({sound::MonsterRoar, 12})},
    {1500, play({sound::MonsterStep, 13})},
    {1700, play({sound::MonsterStep, 13})},
    {1900, finale(MONSTER_KILLS)},
};
constexpr Step AUNT_DEATH[] = {
    {0, play({sound::AuntShriek, 12})},
    {1500, play({sound::AuntStepNear, 20})},
    {1700, play({sound::AuntStepFar, 13})},
    {2300, finale(AUNT_KILLS)},
};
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
