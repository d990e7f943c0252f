#include "game/rooms/LaterDiningRoom/SceneEvents_55.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/RoomExit.h"
#include "game/rooms/LaterDiningRoom/Ids.h"

namespace scripts {

using namespace kit;
using namespace later_dining_room;
using S = SceneEvents_55;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors (the regions and ids are in Ids.h) ----
constexpr ActorRef CUP = sceneActor(TEACUP_ACTOR);
constexpr ActorRef JAR = sceneActor(HONEY_ACTOR);
constexpr ActorRef DOOR = sceneActor(FAR_DOOR);

// Every item gets the same answer; the painting's ends with a full stop.
constexpr Do NO_USE = say("I can't use these two items together");
constexpr Do NO_USE_DOT = say("I can't use these two items together.");

// ---- Exits: the hall is a way out of this room's own chase, but not of another's ----
constexpr CodeRule OWN_CHASE_LEAVES[] = {isCode(1, LEAVES), isCode(101, LEAVES), otherwise(DIES)};
constexpr RoomExit TO_HALL{
    .target = "Scene_Hall01", .sound = sound::DoorB, .doorCloses = true, .whileChased = OWN_CHASE_LEAVES};
// No such scene in the preview: the loading road brings the player back.
constexpr RoomExit KITCHEN{.target = "Scene_Kitchen", .sound = sound::DoorA};

// ---- Hover labels, hotspots (in the order init registers them), lens, entry ----
constexpr HoverRow HOVER[] = {
    {PAINTING, "Painting"},
    {WINDOW, "Window"},
    {TO_KITCHEN, "To kitchen"},
    {PAINTING_TOO, "Painting"},
    {HONEY, "Honey", unless("Honey_PickedUp")},
    {TEACUP, "Teacup"},
    {BACK, "Turn around"},
    {CHAIR, "Chair"},
};

constexpr Hotspot HOTSPOTS[] = {
    probe(BACK, leave(TO_HALL), NO_USE),
    probe(WINDOW, say("I can't go out from here... The window is secured", "with metal bars."), NO_USE),
    probe(CHAIR, say("I don't have time to sit down."), NO_USE),
    probe(PAINTING_TOO, say("What a creepy picture"), NO_USE_DOT),
    direct(PAINTING, say("What a creepy picture"), NO_USE_DOT),
    direct(TEACUP, handle<&S::teacup>(), NO_USE),
    direct(TO_KITCHEN, leave(KITCHEN), NO_USE),
    direct(HONEY, handle<&S::honey>(), NO_USE),
};

constexpr LensRow LENS[] = {{CHAIR, "Chair"}};

constexpr Restore DEPTHS[] = {
    {always(), zIndex(sceneActor(FRONT_CHAIR), 3)},
    {always(), zIndex(CUP, 2)},
    {always(), zIndex(sceneActor(TABLE_END), 1)},
    {always(), zIndex(DOOR, 0)},
};
constexpr Restore RESTORE[] = {
    {when("Pasta_Eaten", unless("TeaCup_PickedUp")), animate(CUP, "Bloody")},
    {when("Honey_PickedUp"), recycle(JAR)},
    {unless("Honey_PickedUp"), toTop(JAR)},
    {when("TeaCup_PickedUp"), recycle(CUP)},
    {when("TeaCup_PickedUp"), dropRegion(TEACUP)},
    {unless("Hall1_DoorBrokenFound"), animate(DOOR, "Animation 1")},
};

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  restore(DEPTHS);
  playDoorSoundIfDue();
  autosave();  // at once in this room
  keepRoomMusic(Music::Ingame10Soft);
  restore(RESTORE);
  listen(HOTSPOTS);
  placeClickProbeOnRelease();
  lensOver(LENS);
  followPointer();
  showHoverLabels(HOVER, {.gate = HoverGate::CutsceneOnly});
}

void S::teacup() {
  act(setFlag("TeaCup_PickedUp", true));
  act(addToInv("TeaCup1"));  // the pop-up starts at the pointer
  act(say("I've poured away that disgusting thing that was in the", "tea cup."));
  act(recycle(CUP));
  act(dropRegion(TEACUP));
}

void S::honey() {
  if (attributeIsTrue("Honey_PickedUp")) {
    act(say("It's filled with the same disgusting thing that", "was in my teacup."));
    return;
  }
  act(setFlag("Honey_PickedUp", true));
  act(recycle(JAR));
  act(addToInv("Honey", 180, 158));
  act(say("A jar of honey! Life is bitter, maybe this can", "sweeten it a bit."));
}

// The monster comes once the wires are fixed, the aunt once the broken door was found;
// with both, either at random. A chase that runs, or a death that has begun, keeps its
// chase type: nothing is chosen again.
void S::_customEvent_StartChase() {
  if (chaseChain() || dying()) return;
  const bool wires = attributeIsTrue("WiresPuzzle_Solved"), door = attributeIsTrue("Hall1_DoorBrokenFound");
  const double type = wires && door ? Script::randomInt(1, 2) : wires ? 1 : door ? 2 : 0;
  assign(*this, "_ChaseType", _ChaseType, type);
  if (_ChaseType == 1) startChase(1, MONSTER_CHASE);
  if (_ChaseType == 2) startChase(101, AUNT_CHASE);
}

void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

kit::RoomTables S::tables() const {
  // The rows the handlers do in code.
  static constexpr Do HANDLER_ROWS[] = {recycle(CUP), dropRegion(TEACUP), recycle(JAR)};
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .lens = {LENS},
          .restore = {DEPTHS, RESTORE},
          .timelines = {MONSTER_CHASE, AUNT_CHASE},
          .deaths = {&DEATHS},
          .actions = {HANDLER_ROWS}};
}

RT_SCRIPT(S, "scripts.SceneEvents_55", com::quentyl::behavior::SceneScript) {
  c.attribute("Image", &S::_Image)
      .attribute("ImageInstance", &S::_ImageInstance)
      .attribute("ImageInstance2", &S::_ImageInstance2)
      .attribute("Aunt", &S::_Aunt)
      .attribute("DiningScene", &S::_DiningScene)
      .attribute("Timer", &S::_Timer)
      .attribute("Phone", &S::_Phone)
      .attribute("Game_Over", "_GameOver", &S::_GameOver)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("Cursor", &S::_Cursor)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
