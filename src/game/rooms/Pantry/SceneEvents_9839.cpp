/*
 * Runs the pantry by handing its restore, hotspot and hover tables to RoomScript::openRoom, which
 * sets up the pointer, click probe, restore rows, entry autosave and listeners in one call. The
 * milk handler takes the bottle. The two chase events start this room's chase under code 5 and run
 * its death plan.
 */
#include "game/rooms/Pantry/SceneEvents_9839.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/RoomExit.h"
#include "game/rooms/Pantry/Ids.h"

namespace scripts {

using namespace kit;
using namespace pantry;
using S = SceneEvents_9839;

namespace {

// ---- Scene actors (the regions and ids are in Ids.h) ----
constexpr ActorRef BOTTLE = sceneActor(MILK_BOTTLE);

constexpr Do NO_USE = say("I can't use these two items together");

// ---- Exits: the dining room is a way out of this room's own chase, but not of another's ----
constexpr CodeRule OWN_CHASE_LEAVES[] = {isCode(5, LEAVES), otherwise(DIES)};
// Code 5 is the code this room's own startChase uses, so only that chase lets the player out this
// way.
constexpr RoomExit TO_DINING_ROOM{.target = sceneName(kSceneLaterDiningRoom),
                                  .sound = sound::DoorB,
                                  .doorCloses = true,
                                  .whileChased = OWN_CHASE_LEAVES};

// ---- Hover labels, hotspots (in the order init registers them), entry ----
constexpr HoverRow HOVER[] = {{MILK, "Milk"}, {SHELF, "Shelf"}, {BACK, "Turn around"}};
constexpr Hotspot HOTSPOTS[] = {
    probe(BACK, leave(TO_DINING_ROOM), NO_USE),
    probe(SHELF, say("Dusty jars, all of them empty."), NO_USE),
    direct(MILK, handle<&S::milk>(), NO_USE),
};
// Mirrors the two scene changes that milk makes, so the bottle stays gone on later entries.
constexpr Restore RESTORE[] = {{when("Milk_PickedUp"), recycle(BOTTLE)}, {when("Milk_PickedUp"), dropRegion(MILK)}};

}  // namespace

void S::init() { openRoom({.restore = RESTORE, .hotspots = HOTSPOTS, .hover = HOVER}); }

// Needs no taken check: the region is dropped in this same call, and RESTORE drops it again on
// later entries.
void S::milk() {
  act(setFlag("Milk_PickedUp", true));
  act(recycle(BOTTLE));
  act(dropRegion(MILK));
  act(addToInv("Milk"));
  act(say("A bottle of milk. Still cold, somehow."));
}

void S::_customEvent_StartChase() { startChase(5, CHASE); }

void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

kit::RoomTables S::tables() const {
  // The rows the handler does in code.
  static constexpr Do HANDLER_ROWS[] = {recycle(BOTTLE), dropRegion(MILK)};
  // HANDLER_ROWS lists the recycle and drop rows that milk acts in code.
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .restore = {RESTORE},
          .timelines = {CHASE},
          .deaths = {&DEATHS},
          .actions = {HANDLER_ROWS}};
}

RT_SCRIPT(S, "scripts.SceneEvents_9839", com::quentyl::behavior::SceneScript) {
  c.attribute("ChaseType", &S::_ChaseType)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("Cursor", &S::_Cursor)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
