/*
 * Builds the sample parlour from kit tables the same way the game's rooms are built. init hands
 * RESTORE, HOTSPOTS and HOVER to openRoom, adds the lens over the chest and listens for cut-scene
 * steps. Candle_PickedUp and Sample_ChestOpen are the room's state: the handlers set them and
 * RESTORE replays them on entry. The mirror starts a counter-driven cut-scene chain, StartChase
 * decides whether the aunt's chase runs, and ChaseDeath picks the monster or the aunt by chase
 * code through DEATHS.
 */
#include "game/samples/SceneEvents_9838.h"

#include "engine/behavior/ScriptClass.h"
#include "game/chases/LivingChaseStart.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomExit.h"
#include "game/samples/ParlourIds.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_9838;

namespace {

// ---- Regions and scene actors ----
using namespace sample_parlour;
constexpr ActorRef CANDLE_PROP = sceneActor(CANDLE_ACTOR);
constexpr ActorRef CHEST_PROP = sceneActor(CHEST_ACTOR);

// The reply the window, clock, mirror and candle give when an item is used on them.
constexpr Do NO_USE = say("I can't use these two items together");

// ---- Exits ----
constexpr CodeRule FLEE_BY_THE_DOOR[] = {isCode(7, LEAVES), isCode(107, LEAVES), otherwise(DIES)};
// Codes 7 and 107 leave by this door even during a chase, and every other code dies. 107 is the
// code _customEvent_StartChase passes to startChase, so the parlour's own chase can be escaped
// here.
constexpr RoomExit TO_HALL{
    .target = "Scene_Hall01", .sound = sound::DoorB, .doorCloses = true, .whileChased = FLEE_BY_THE_DOOR};
// No such scene: the loading road brings the player back here.
constexpr RoomExit TO_KITCHEN{.target = "Scene_Kitchen", .sound = sound::DoorA};

// ---- Hover labels, hotspots, lens, restored state ----
constexpr HoverRow HOVER[] = {
    {PAINTING, "Painting"}, {WINDOW, "Window"}, {PENDULUM, "Pendulum"},
    {CLOCK, "Clock"},       {CANDLE, "Candle"}, {CHEST, "Chest"},
    {MIRROR, "Mirror"},     {DOOR, "Door"},     {WAY_ON, "Way on", unless("Sample_WayBlocked")},
};

// Only Key opens the chest; other items fall to the "That won't open it." line passed to its
// probe.
constexpr Reply CHEST_REPLIES[] = {{"Key", handle<&S::openChest>()}};

constexpr Hotspot HOTSPOTS[] = {
    probe(DOOR, leave(TO_HALL)),
    probe(WINDOW, say("I can't go out from here... The window is secured", "with metal bars."), NO_USE),
    probe(CLOCK, say("It stopped at midnight."), NO_USE),
    probe(PENDULUM, setFlag("Sample_PendulumTouched", true)),
    probe(CHEST, handle<&S::chest>(), CHEST_REPLIES, say("That won't open it.")),
    probe(MIRROR, handle<&S::mirror>(), NO_USE),
    direct(PAINTING, say("What a creepy picture")),
    direct(CANDLE, handle<&S::takeCandle>(), NO_USE),
    direct(WAY_ON, leave(TO_KITCHEN)),
};

// The lens shows "Chest" over the chest region.
constexpr LensRow LENS[] = {{CHEST, "Chest"}};

// The candle's two rows repeat the last two steps of takeCandle, and the chest row repeats
// openChest's animation, so re-entry matches what the handlers left.
constexpr Restore RESTORE[] = {
    {when("Candle_PickedUp"), recycle(CANDLE_PROP)},
    {when("Candle_PickedUp"), dropRegion(CANDLE)},
    {when("Sample_ChestOpen"), animate(CHEST_PROP, "Open")},
};

// ---- The mirror's cut-scene ----
constexpr auto MIRROR_SHOWS = timeline(at(500, line("A face that isn't mine looks back at me.")), at(800, counter(1)));
// Step 1 of the mirror chain. At 500 a shadow is created on PauseLayer at alpha 0 and faded in. A
// sound plays at 1500 and the fade-out starts at 2500. At 4000 the shadow is recycled and the line
// is shown, and at 4300 counter(2) reaches code 2.
constexpr auto SHADOW_PASSES =
    timeline(at(500, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(500, alpha(SHADOW, 0)),
             at(500, fadeTo(SHADOW, 1, 1)), at(1500, effect({sound::PaperTorn, 18})).from(500),
             at(2500, fadeTo(SHADOW, 0, 1)).from(500), at(4000, recycle(SHADOW)),
             at(4000, line("It was only the wind.")), at(4300, counter(2)));
// mirror runs MIRROR_SHOWS, whose counter(1) plays BoardsPrised and then SHADOW_PASSES. Its
// counter(2) ends the cut-scene through END_AFTER_300.
constexpr CutsceneStep CUTSCENE[] = {
    {.code = 1, .stop = true, .next = 11, .effect = {sound::BoardsPrised, 18}, .then = SHADOW_PASSES},
    {.code = 2, .stop = true, .next = 0, .then = END_AFTER_300},
};

// ---- The chase: the aunt comes down from the landing ----
constexpr Finale CAUGHT{.catchSound = sound::AuntCatch,
                        .gameOverMusic = false,
                        .cause = 9,
                        .countedSound = sound::AuntUnseenCount,
                        .switchAfter = 5000};
// It opens as the living room's does, then closes in faster.
constexpr auto CHASE =
    timeline(chases::LIVING_CHASE_START, at(5200, setFlag("Cutscene", true)).guarded(),
             at(5200, pose(CHASER, {.scale = 0.7, .angle = 2, .x = 327, .y = 50}, {sound::AuntStepFar, 13})),
             at(5400, pose(CHASER, {.scale = 0.85, .angle = 0, .x = 310, .y = 67})),
             at(5700, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(5700, finale(CAUGHT)));

// ---- The chase death: the monster for codes up to 100, the aunt for the others ----
constexpr Finale MONSTER_KILLS{.catchSound = sound::DeathBlow, .cause = 8, .countedSound = sound::MonsterKillCount};
// Same cause as CAUGHT (9), so both aunt deaths are counted alike; the monster's cause is 8.
constexpr Finale AUNT_KILLS{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::DeathBlow};
// The step sound shared by the monster's three approach poses.
constexpr Sound MONSTER_STEP{sound::MonsterStep, 13};
// The monster is created on Back at (-78, 24). It closes in at 500, 800 and 1000, moving to Scene1
// at 800, and kills at 1300.
constexpr auto MONSTER_DEATH = timeline(
    at(0, play({sound::MonsterRoar, 12})), at(0, create(actor::Creature, -78, 24, "Back", CHASER)),
    at(0, grow(CHASER, 0.3)), at(0, toTop(CHASER)),
    at(500, pose(CHASER, {.scale = 0.35, .angle = 4, .x = -61, .y = 26}, MONSTER_STEP)),
    at(800, pose(CHASER, {.scale = 0.5, .angle = 358, .x = 9, .y = 41, .layer = "Scene1"}, MONSTER_STEP)),
    at(1000, pose(CHASER, {.scale = 0.9, .angle = 0, .x = 126, .y = 94}, MONSTER_STEP)),
    at(1300, killPose(CHASER, {.animation = "Animation 2", .x = 72, .y = 13})), at(1300, finale(MONSTER_KILLS)));
// The aunt is created standing on Back at (-93, -2). She closes in at 600, 900 and 1100, moving to
// Scene1 at 900, and kills at 1400, keeping her y.
constexpr auto AUNT_DEATH =
    timeline(at(0, create(actor::Aunt, -93, -2, "Back", CHASER)), at(0, toTop(CHASER)),
             at(0, animate(CHASER, "Standing")), at(0, grow(CHASER, 0.4)),
             at(600, pose(CHASER, {.scale = 0.5, .angle = 0, .x = -64, .y = 4}, {sound::AuntStepNear, 20})),
             at(900, pose(CHASER, {.scale = 0.8, .angle = 0, .x = 58, .y = 38, .layer = "Scene1"})),
             at(1100, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 112, .y = 61})),
             at(1400, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44, .slideToY = KEEP, .turn = false})),
             at(1400, finale(AUNT_KILLS)));
// For example, chase code 50 meets atMost(100, 1) and gets MONSTER_DEATH, while 107 falls to
// otherwise(2) and gets AUNT_DEATH.
constexpr CodeRule DEATH_BY_CODE[] = {atMost(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};
constexpr DeathPlan DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace

void S::init() {
  openRoom({.restore = RESTORE, .hotspots = HOTSPOTS, .hover = HOVER});
  lensOver(LENS);
  listenCutsceneSteps(CUTSCENE);
}

// Begins the cut-scene and runs MIRROR_SHOWS; the steps that follow come from CUTSCENE through its
// counters.
void S::mirror() {
  act(beginCutscene());
  run(MIRROR_SHOWS);
}

// Sets the flag first, so a later entry repeats the candle's removal through RESTORE.
void S::takeCandle() {
  act(setFlag("Candle_PickedUp", true));
  act(addToInv("Candle"));
  act(say("A candle stub. It might come in handy."));
  act(recycle(CANDLE_PROP));
  act(dropRegion(CANDLE));
}

// Answers by Sample_ChestOpen alone, so the chest reports empty once openChest has run.
void S::chest() { act(attributeIsTrue("Sample_ChestOpen") ? say("It's empty.") : say("It's locked.")); }

// The flag and the "Open" animation are the same pair RESTORE replays.
void S::openChest() {
  act(setFlag("Sample_ChestOpen", true));
  act(animate(CHEST_PROP, "Open"));
  act(say("The key turns. The chest is open."));
}

// _ChaseType becomes 1 only when Hall1_DoorBrokenFound is set; otherwise it is 0 and no chase
// starts. The chase runs with code 107, which FLEE_BY_THE_DOOR lets leave by the hall door.
void S::_customEvent_StartChase() {
  assign(*this, "_ChaseType", _ChaseType, attributeIsTrue("Hall1_DoorBrokenFound") ? 1.0 : 0.0);
  if (_ChaseType == 1) startChase(107, CHASE);
}

// DEATHS sends codes up to 100 to the monster and all others to the aunt.
void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

// Binds the kit's fields to their attribute names and the two events to StartChase and ChaseDeath.
RT_SCRIPT(S, "scripts.SceneEvents_9838", com::quentyl::behavior::SceneScript) {
  c.attribute("Cursor", &S::_Cursor)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("Shadow", &S::_Shadow)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
