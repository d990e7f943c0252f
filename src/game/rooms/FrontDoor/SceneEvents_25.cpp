#include "game/rooms/FrontDoor/SceneEvents_25.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/Timeline.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_25;
using namespace front_door;

namespace {

constexpr Do LUGGAGE_OPEN[] = {animate(sceneActor(LUGGAGE_ACTOR), "Open"), place(sceneActor(LUGGAGE_ACTOR), 50, 175)};

// ---- The arrival: the hall's escape sends the player here with Cutscene still true.
// The first line comes a second after entry; presses move the scene on. ----
constexpr Do arrivalStep(double step) { return setFieldNumber("_CutsceneDialogs", step); }

constexpr auto FIRST_LINE = timeline(at(1000, effect({sound::DoorRattles, 17})),
                                     at(1000, line("What? The door is locked!")), at(1000, arrivalStep(1)));
constexpr auto SECOND_LINE = timeline(
    at(3000, line("Divo! It won't budge!", "I need to look for another way out of here.")), at(3300, arrivalStep(3)));
constexpr auto ARRIVAL_END = timeline(at(0, musicFadeIn(1, 4)), at(0, setText("BackgroundMusic", "Ingame10")),
                                      at(200, setFlag("Can_Save", true)), at(200, setFlag("Cutscene", false)),
                                      at(200, tell("Inventory_Behaviour", "_customEvent_SaveGame")));
constexpr CutsceneStep ARRIVAL[] = {
    {.code = 1, .stop = true, .next = 2, .effect = {DOOR_SHAKEN, 17}, .then = SECOND_LINE},
    {.code = 3, .stop = true, .next = 0, .then = ARRIVAL_END},
};

// ---- The chase death: no chaser comes into view, only its sounds and the strike.
// Variant A (a code below 100) is the creature, B the aunt. ----
constexpr CodeRule DEATH_BY_CODE[] = {below(100, 1), otherwise(2)};
constexpr Finale SLASH{
    .catchSound = sound::DeathBlow, .effect = "Slash", .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Finale STRIKE{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};
constexpr auto DEATH_A = timeline(at(0, play({sound::MonsterRoar, 12})), at(1500, play({sound::MonsterStep, 13})),
                                  at(1700, play({sound::MonsterStep, 13})), at(1900, finale(SLASH)));
constexpr auto DEATH_B = timeline(at(0, play({sound::AuntShriek, 12})), at(1500, play({sound::AuntStepNear, 20})),
                                  at(1700, play({sound::AuntStepFar, 13})), at(2300, finale(STRIKE)));
constexpr std::span<const Step> DEATH_VARIANTS[] = {DEATH_A, DEATH_B};
// Raised by init while Cutscene holds the room, so it tests nothing first; the room
// keeps no death type.
constexpr DeathPlan DEATHS{
    .rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS, .entryTest = false, .variantField = nullptr};

}  // namespace

const DeathPlan& S::deathPlan() { return DEATHS; }

void S::init() {
  createPointer();
  recordScene(false);
  scheduleEntry(EntryTask::Save);
  if (attributeIsTrue("Hall2_LuggageOpen")) {
    act(LUGGAGE_OPEN);
  }
  if (attributeIsTrue("Cutscene")) run(FIRST_LINE);
  if (attributeIsTrue("Chased")) {
    setAttribute("Cutscene", rt::Value(true));
    later(*this, 500, [](S& room) { room._customEvent_ChaseDeath(); });
  } else if (!attributeIsTrue("Cutscene")) {
    keepRoomMusic(Music::Ingame10Hard);
  }
  listen(hotspots());
  listenCutsceneSteps(ARRIVAL, {.counterField = "_CutsceneDialogs", .onPress = true});
  followPointer();
  showHoverLabels(hoverLabels());
}

void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

kit::RoomTables S::tables() const {
  kit::RoomTables t = hotspotTables();
  t += {.cutscenes = {ARRIVAL}, .timelines = {FIRST_LINE}, .deaths = {&DEATHS}, .actions = {LUGGAGE_OPEN}};
  return t;
}

RT_SCRIPT(S, "scripts.SceneEvents_25", com::quentyl::behavior::SceneScript) {
  c.attribute("Shadow", &S::_Shadow)
      .attribute("CutsceneDialogs", &S::_CutsceneDialogs)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("Cursor", &S::_Cursor)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
