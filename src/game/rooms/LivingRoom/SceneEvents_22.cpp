/*
 * Runs the living room: init sets up the pointer, click probe, restore rows, entry autosave and
 * music, and the hotspot, cut-scene and hover listeners, and the hotspot tables then route clicks
 * to the handlers here. Most handlers act a fixed row list from the block above. The drawer and
 * plant handlers instead pick a hotspot row from room flags and dispatch it. The plant follows
 * Mandrake_State: tea sets 1, revive() sets 2 on the next entry outside a chase, and pulling sets
 * 3.
 */
#include "game/rooms/LivingRoom/SceneEvents_22.h"

#include "engine/behavior/ScriptClass.h"
#include "game/chases/RoomChases.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/LivingRoom/Ids.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_22;

namespace {

using namespace living_room;

// The plant revives on the first visit after the tea, while no chase runs.
// The end at 3000 ms is timed from the start, not from the line.
constexpr auto REVIVAL =
    timeline(at(0, setFlag("Cutscene", true)), at(0, setNumber("Mandrake_State", 2)),
             at(0, animate(THE_PLANT, "Animation 1")), at(1000, tell("Dialog_Behaviour", "_customEvent_DialogTrigger")),
             at(1000, setText("Dialog", "Woah! That was quick! How did that plant recover")),
             at(1000, setText("Dialog2", "so quickly?")), at(3000, setFlag("Cutscene", false)).from(0));

// The flag also hides the newspaper on later entries through the RESTORE rows; recycling the actor
// and dropping the region remove it at once.
constexpr Do TAKE_NEWSPAPER[] = {
    setFlag("JournalPage09_PickedUp", true),
    tellText("Inventory_Behaviour", "_customBlock_SceneNotePickup", "Note5"),
    recycle(THE_NEWSPAPER),
    dropRegion(NEWSPAPER),
    say("It's an old newspaper from a couple of years ago.", "I've put it in my file folder."),
    tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"),
};
constexpr Do TAKE_RADIO[] = {
    addToInv("Radio", 260, 170),
    setFlag("Radio_PickedUp", true),
    recycle(THE_RADIO),
    dropRegion(RADIO),
    say("An old radio. Haven't seen one of these in a while!"),
};
constexpr Do TAKE_KEY[] = {
    say("There is a key in the drawer!"),
    addToInv("StudioDoorKey", 0, 0),
    setFlag("StudioDoorKey_PickedUp", true),
};
// Setting Mandrake_State to 1 makes the RESTORE row run revive() on the next entry outside a
// chase. The full cup TeaCup2 becomes the empty TeaCup1.
constexpr Do POUR_TEA[] = {
    setText("Selected_Item", "none"),
    setNumber("Mandrake_State", 1),
    removeFromInv("TeaCup2"),
    addToInv("TeaCup1"),
    say("I've poured the liquid in the vase. I wonder if", "it will do anything to the plant..."),
};
// Mandrake_State is left as it was, so the plant stays withered; only the cup changes.
constexpr Do POUR_WATER[] = {
    setText("Selected_Item", "none"),
    removeFromInv("TeaCup3"),
    addToInv("TeaCup1"),
    say("I've poured the water in the vase, but I", "don't think it will do much at this stage."),
};
// State 3 makes plant() pick the dirt row from then on.
constexpr Do PULL_PLANT[] = {
    setNumber("Mandrake_State", 3),
    animate(THE_PLANT, "Animation 0"),
    addToInv("Mandrake"),
    say("The whole root came out with the plant as I pulled it!"),
};
constexpr Do BOOKCASE_CUTSCENE[] = {
    beginCutscene(),
    line("Uncle's note mentioned something about a secret compartment",
         "in this bookcase. I should take a closer look..."),
};

}  // namespace

// Follows the order of RoomScript::openRoom, but plays no door sound and adds the cut-scene
// listener. restore runs before the listeners and hover labels are set up, so they see the regions
// it has dropped.
void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  restore(RESTORE);
  scheduleEntry(EntryTask::SaveAndMusic);
  listen(HOTSPOTS);
  listenCutsceneSteps(CUTSCENE);
  placeClickProbeOnRelease();
  followPointer();
  showHoverLabels(HOVER);
}

void S::revive() { run(REVIVAL); }

// Picks one of three replies from the journal flags. Both pages read with the puzzle unsolved
// starts the cut-scene, and page 2 without page 3 gives the hint. Any other mix, including page 3
// alone or a solved puzzle, gives the plain description.
void S::bookcase() {
  const bool page2 = attributeIsTrue("JournalPage02_Read"), page3 = attributeIsTrue("JournalPage03_Read");
  if (page2 && page3 && !attributeIsTrue("Living1PuzzleSolved")) return startBookcaseCutscene();
  if (page2 && !page3)
    return act(say("Uncle's note was talking about a secret compartment",
                   "in this bookcase, but I have no clue on what to do. "));
  act(tell("Dialog_Behaviour", "_customEvent_DialogTrigger"));
  act(setText("Dialog", "Lots of books about all kinds of subjects are "));
  act(setText("Dialog2", "in the bookcase. Uncle John really loved reading."));
}

void S::startBookcaseCutscene() {
  act(BOOKCASE_CUTSCENE);
  // Cues code 1, the only row of CUTSCENE, which leads on to the close-up.
  cueStep(*this, 1, 500);
}

void S::bookcaseDoor() { dispatch(*this, attributeIsTrue("Living1PuzzleSolved") ? DRAWER_OPEN : DRAWER_SHUT); }

void S::takeKey() {
  if (attributeIsTrue("StudioDoorKey_PickedUp")) return act(say("There is nothing else in the drawer."));
  act(TAKE_KEY);
}

void S::newspaper() {
  if (attributeIsTrue("JournalPage09_PickedUp")) return;
  if (itemSelected()) return refuse();
  act(TAKE_NEWSPAPER);
}

void S::takeRadio() { act(TAKE_RADIO); }

// Row s is chosen when Mandrake_State is the number s, for s from 0 to 3; an unset, non-numeric or
// other value keeps the last row. For example, 2 picks the pull row and 7 picks the fallback.
void S::plant() {
  const rt::Value state = attribute("Mandrake_State");
  size_t row = PLANT_BY_STATE.size() - 1;
  for (size_t s = 0; s + 1 < PLANT_BY_STATE.size(); ++s)
    if (holdsNumber(state) && numberOf(state) == static_cast<double>(s)) row = s;
  dispatch(*this, PLANT_BY_STATE[row]);
}

void S::examineWitheredPlant() {
  // Alternates the two lines: 0 gives the label line and sets 1, and 1 gives the second line and
  // sets 0.
  if (_ExamineVase == 0) {
    assign(*this, "_ExamineVase", _ExamineVase, 1.0);
    return act(say("There is a withered plant in the vase. A label beside it", "reads: \"Tibetan Vampiric Mandrake\""));
  }
  assign(*this, "_ExamineVase", _ExamineVase, 0.0);
  act(say("I didn't know such a plant existed..."));
}

void S::pourTea() { act(POUR_TEA); }
void S::pourWater() { act(POUR_WATER); }
void S::pullPlant() { act(PULL_PLANT); }

void S::_customEvent_StartChase() {
  // ChaseType becomes 2 only once Hall1_DoorBrokenFound is true; otherwise it is 0 and no chase
  // starts. startChase also refuses while a chase or a death is under way.
  assign(*this, "_ChaseType", _ChaseType, attributeIsTrue("Hall1_DoorBrokenFound") ? 2.0 : 0.0);
  if (_ChaseType == 2) startChase(chases::LIVING_CHASE_CODE, chases::LIVING_CHASE);
}

void S::_customEvent_ChaseDeath() { runChaseDeath(chases::LIVING_DEATHS); }

kit::RoomTables S::tables() const {
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS, one(DRAWER_SHUT), one(DRAWER_OPEN), PLANT_BY_STATE},
          .restore = {RESTORE},
          .cutscenes = {CUTSCENE},
          .timelines = {REVIVAL, chases::LIVING_CHASE},
          .deaths = {&chases::LIVING_DEATHS},
          .actions = {TAKE_NEWSPAPER, TAKE_RADIO, TAKE_KEY, POUR_TEA, POUR_WATER, PULL_PLANT, BOOKCASE_CUTSCENE}};
}

RT_SCRIPT(S, "scripts.SceneEvents_22", com::quentyl::behavior::SceneScript) {
  // Only these fields and the two events are bound by name; the other handlers are reached through
  // handle<> in the hotspot tables.
  c.attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("Shadow", &S::_Shadow)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("Examine_Vase", &S::_ExamineVase)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("Cursor", &S::_Cursor)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
