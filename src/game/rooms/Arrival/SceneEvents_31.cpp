#include "game/rooms/Arrival/SceneEvents_31.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"
#include "game/rooms/Arrival/Ids.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_31;
using namespace arrival;

namespace {

// Earlier rows win where regions overlap (the stairs lie over the dining-room door).
constexpr HoverRow HOVER[] = {
    {STAIRS, "Stairs"},           {DINING_DOOR, "Dining room door"},
    {CLOSET_DOOR, "Closet door"}, {TO_LIVING_ROOM, "To livingroom"},
    {FIREPLACE, "Fireplace"},     {PAINTING, "Painting"},
    {BEHIND, "Turn around"},
};

// The front door closing behind the player, and the arrival's music.
constexpr Do ARRIVAL_SOUNDS[] = {play({sound::DoorCloses, 11}), setText("BackgroundMusic", "none"),
                                 loop({ARRIVAL_MUSIC, 1})};

constexpr Do REMINDER = say("I'd better go and meet aunty first. I think", "she is in the dining room, to the right.");

// Straight into the first dining-room visit, without the loading road.
constexpr auto TO_THE_DINING_ROOM =
    timeline(at(0, setFlag("Sound_DoorClose", true)), at(0, play({sound::DoorB, 10})), at(0, setText("Dialog", "none")),
             at(0, setText("Dialog2", "none")),
             at(0, tell("Inventory_Behaviour", "_customBlock_TransitionZoomEffect", 383, 131, 50, 1)),
             at(0, switchTo(kSceneDiningRoom, 1.0, 0.5)));

// Whatever the player holds, these hotspots answer the same and the item stays held.
constexpr Hotspot HOTSPOTS[] = {
    directByState(STAIRS, REMINDER),
    directByState(TO_LIVING_ROOM, REMINDER),
    directByState(DINING_DOOR, handle<&S::toTheDiningRoom>()),
    directByState(PAINTING, REMINDER),
};

// ---- The arrival monologue ----
constexpr auto FIRST_LINE = timeline(at(500, setFlag("Can_Save", false)),
                                     at(500, line("The door was unlocked... auntie should really be", "more careful!")),
                                     after(200, counter(1)));
constexpr auto SECOND_LINE =
    timeline(at(0, line("This trip was exhausting, I forgot how far their", "house was from the town.")),
             after(500, counter(2)));
constexpr auto THIRD_LINE = timeline(at(0, line("...")), after(500, counter(3)));
constexpr auto FOURTH_LINE =
    timeline(at(0, line("What happened to the house?", "This place is in ruins...")), after(500, counter(4)));
constexpr auto FIFTH_LINE = timeline(
    at(0, line("I should look for auntie, I saw the lights", "were on in the dining room...")), after(500, counter(5)));
// A click moves on one line; between a click and the next step the counter is 0.
constexpr CutsceneStep MONOLOGUE[] = {
    {.code = 1, .next = 0, .then = SECOND_LINE},
    {.code = 2, .next = 0, .then = THIRD_LINE},
    {.code = 3, .next = 0, .then = FOURTH_LINE},
    {.code = 4, .next = 0, .then = FIFTH_LINE},
    {.code = 5, .stop = true, .next = 0, .then = END_AFTER_300},
};

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  setAttribute("Cutscene", rt::Value(true));
  act(ARRIVAL_SOUNDS);
  scheduleEntry(EntryTask::Save);
  run(FIRST_LINE);
  followPointer();
  listenCutsceneSteps(MONOLOGUE);
  listen(HOTSPOTS);
  showHoverLabels(HOVER);
}

void S::toTheDiningRoom() { run(TO_THE_DINING_ROOM); }

kit::RoomTables S::tables() const {
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .cutscenes = {MONOLOGUE},
          .timelines = {TO_THE_DINING_ROOM, FIRST_LINE},
          .actions = {ARRIVAL_SOUNDS}};
}

RT_SCRIPT(S, "scripts.SceneEvents_31", com::quentyl::behavior::SceneScript) {
  c.attribute("DialogCutscene", &S::_DialogCutscene)
      .attribute("Cursor", &S::_Cursor)
      .attribute("CanClick", &S::_CanClick)
      .attribute("Pressed", &S::_Pressed)
      .attribute("CutsceneDialog", &S::_CutsceneDialog);
}

}  // namespace scripts
