// The study's cut-scenes and its chase death. Times are from the click (or the call)
// that starts each table.

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/rooms/Study/Ids.h"
#include "game/rooms/Study/SceneEvents_36.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_36;

namespace {

using namespace study;
// The armchair is hidden at the start of both death timelines.
constexpr ActorRef HIDDEN_BY_DEATH = sceneActor(ARMCHAIR_ACTOR);

// ---- The typewriter: the sheet goes in, the keys move, the note is typed ----
constexpr auto TYPEWRITER_STARTS_STEPS = timeline(
    at(0, beginCutscene()), at(0, setFlag("Studio_TypewriterUsed", true)), at(0, setText("Selected_Item", "none")),
    at(0, tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems")), at(0, removeFromInv("BlankPaper")),
    at(0, alpha(SHEET, 1)), at(0, tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems")),
    at(0, line("Let's see if this typewriter still works...")), after(500, counter(1)));
// Second table of the typewriter chain: keys move at medium speed with the slow typing loop,
// "uhm?" at 1500, and then counter 2.
constexpr auto KEYS_MOVE = timeline(at(500, shoutTo(THE_TYPEWRITER, "_customEvent_MoveMed")),
                                    at(500, handle<&S::slowTyping>()), at(1500, line("uhm?")), after(500, counter(2)));
// Click 2 starts this at once: fast motion, fast loop and the line, then counter 3.
constexpr auto IT_TYPES =
    timeline(at(0, shoutTo(THE_TYPEWRITER, "_customEvent_MoveFast")), at(0, handle<&S::fastTyping>()),
             at(0, line("What the hell?! It's writing on its own!", "It seems it's some kind of message...")),
             after(500, counter(3)));
// A shadow is created on PauseLayer, set to 0 and faded to 1. At 3500 the sheet gets "Complete" at
// 263,150, the same state RESTORE sets for a typed but untaken note, and the typing, the
// typewriter and the shadow all stop.
constexpr auto THE_NOTE_APPEARS = timeline(
    at(500, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(500, fadeTo(SHADOW, 0, 0)),
    at(500, fadeTo(SHADOW, 1, 1)), at(3500, animate(SHEET, "Complete")), at(3500, handle<&S::typingStops>()),
    at(3500, place(SHEET, 263, 150)), at(3500, shoutTo(THE_TYPEWRITER, "_customEvent_Stop")),
    at(3500, fadeTo(SHADOW, 0, 1)), at(3500, line("It seems to have stopped typing now...")), after(1000, counter(4)));

// ---- The desk drawer: the key turns, the drawer opens ----
constexpr auto DRAWER_UNLOCKS_STEPS = timeline(
    at(0, beginCutscene()), at(0, setFlag("StudioDrawer_Open", true)), at(0, setText("Selected_Item", "none")),
    at(0, removeFromInv("StudioDrawerKey")), at(0, line("Let's see if the key fits...")), after(500, counter(10)));
// Drawer chain: counter 10 leads here, then counter 11.
constexpr auto THE_KEY_FITS = timeline(at(0, line("Yes! It's the right one!")), after(500, counter(11)));
// The opened drawer appears at 218,212 on Scene1 at 1000 with the drawer sound; counter 12 then
// ends the cut-scene.
constexpr auto THE_DRAWER_OPENS =
    timeline(at(1000, create(OPENED_DRAWER_TYPE, 218, 212, "Scene1")), at(1000, effect({sound::DrawerOpens, 18})),
             at(2000, line("Now let's see what do we have here...")), after(500, counter(12)));

// Each counter value picks the next table: 1 to 4 is the typewriter chain and 10 to 12 the drawer
// chain, and both end with END_AFTER_300.
constexpr CutsceneStep CUTSCENE_STEPS[] = {
    {.code = 1, .stop = true, .then = KEYS_MOVE},
    {.code = 2, .then = IT_TYPES},
    {.code = 3, .stop = true, .then = THE_NOTE_APPEARS},
    {.code = 4, .stop = true, .then = END_AFTER_300},
    {.code = 10, .then = THE_KEY_FITS},
    {.code = 11, .stop = true, .then = THE_DRAWER_OPENS},
    {.code = 12, .stop = true, .then = END_AFTER_300},
};

// ---- The chase death: the chaser comes forward in jumps and strikes from above ----
constexpr Sound STEP{sound::MonsterStep, 13};
// The two finales differ in catch sound, cause (8 or 9) and counted sound.
constexpr Finale MONSTER_KILLS{
    .catchSound = sound::DeathBlow, .catchSoundLast = true, .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale AUNT_KILLS{
    .catchSound = sound::AuntCatch, .catchSoundLast = true, .cause = 9, .countedSound = sound::DeathBlow};

// The creature starts off-stage at -62,84 on Back and grows. From 500 to 1200 five poses scale it
// from 0.55 to 1.1 while x runs from -31 to 140, with angles swinging 359/0/1 and a step sound on
// four of them. At 1400 it moves to "Noise", plays "Animation 2" at 72,13 sliding to 72,16, and
// the finale runs.
constexpr auto MONSTER_DEATH = timeline(
    at(0, create(actor::Creature, -62, 84, "Back", CHASER)), at(0, play({sound::MonsterRoar, 12})),
    at(0, toBottom(CHASER)), at(0, grow(CHASER, 0.4)), at(0, alpha(HIDDEN_BY_DEATH, 0)),
    at(500, pose(CHASER, {.scale = 0.55, .angle = 359, .x = -31, .y = 97, .layer = "Scene3", .top = true}, STEP)),
    at(600, pose(CHASER, {.scale = 0.65, .angle = 0, .x = 9, .y = 103})),
    at(800, pose(CHASER, {.scale = 0.75, .angle = 1, .x = 55, .y = 114}, STEP)),
    at(1000, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 91, .y = 128}, STEP)),
    at(1200, pose(CHASER, {.scale = 1.1, .angle = 359, .x = 140, .y = 157}, STEP)),
    at(1400, pose(CHASER, {.angle = 0, .layer = "Noise", .top = true})), at(1400, animate(CHASER, "Animation 2")),
    at(1400, pose(CHASER, {.scale = 1, .x = 72, .y = 13})), at(1400, moveTo(CHASER, 72, 16, 0.1)),
    at(1400, finale(MONSTER_KILLS)));
// Same approach as the monster but slower and without step sounds: scale 0.7 to 1.2 between 500
// and 1300, then the "Death" animation at 159,40 sliding to 159,44, with the finale at 1600.
constexpr auto AUNT_DEATH = timeline(
    at(0, create(actor::Aunt, -71, 37, "Back", CHASER)), at(0, animate(CHASER, "Standing")), at(0, grow(CHASER, 0.6)),
    at(0, toBottom(CHASER)), at(0, place(CHASER, -71, 37)), at(0, alpha(HIDDEN_BY_DEATH, 0)),
    at(500, pose(CHASER, {.scale = 0.7, .angle = 359, .x = -68, .y = 49, .layer = "Scene2", .top = true})),
    at(700, pose(CHASER, {.scale = 0.8, .angle = 0, .x = -30, .y = 55})),
    at(900, pose(CHASER, {.scale = 0.9, .angle = 1, .x = 19, .y = 63})),
    at(1100, pose(CHASER, {.scale = 1, .angle = 0, .x = 73, .y = 70})),
    at(1300, pose(CHASER, {.scale = 1.2, .angle = 359, .x = 118, .y = 82})),
    at(1600, pose(CHASER, {.angle = 0, .layer = "Noise", .top = true})), at(1600, animate(CHASER, "Death")),
    at(1600, pose(CHASER, {.scale = 1, .x = 159, .y = 40})), at(1600, moveTo(CHASER, 159, 44, 0.1)),
    at(1600, finale(AUNT_KILLS)));

// Variant A for a chase code below 100, B for any other (or none).
constexpr CodeRule DEATH_BY_CODE[] = {below(100, 1), otherwise(2)};
// Indexed by the rule results: a chase code of 42 gives 1 and MONSTER_DEATH, while 150 gives 2 and
// AUNT_DEATH.
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};

}  // namespace

// These bind the class's static spans to the file-local tables, so SceneEvents_36.cpp can run
// them.
const std::span<const CutsceneStep> S::CUTSCENE = CUTSCENE_STEPS;
const std::span<const Step> S::TYPEWRITER_STARTS = TYPEWRITER_STARTS_STEPS;
const std::span<const Step> S::DRAWER_UNLOCKS = DRAWER_UNLOCKS_STEPS;
// The study sets Cutscene on entry and then starts its death, so the death has no entry
// test; the room keeps no death type and leaves ChaseState as the chase left it.
const DeathPlan S::DEATHS{.rules = DEATH_BY_CODE,
                          .variants = DEATH_VARIANTS,
                          .entryTest = false,
                          .variantField = nullptr,
                          .markChaseOver = false};

}  // namespace scripts
