/*
 * Drives the journal icon's look and clicks. On creation it checks pages 1 to 15 and switches to
 * "Unread" if any page was found and not yet read. A mouse state of 5 while enabled is treated as
 * a click. A click is routed by scene and by whether an item is selected. The helpers build each
 * page's flag names from a zero-padded page name, trigger the dialog behaviour before setting a
 * line, and store the current scene before switching to the journal.
 */
#include "game/actors/ActorEvents_421.h"

#include <cstdio>
#include <string>

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

using com::quentyl::behavior::Script;

namespace {

constexpr const char* kCantUse = "I can't use these two items together";
// Pages up to 10 are checked by their PickedUp and Read flags; pages 11 to 15 count as unread when
// their _Status number is 1.
constexpr int kFlaggedPages = 10, kLastPage = 15;

// Builds names such as JournalPage03 or JournalPage12; 16 bytes hold any two-digit page with room
// to spare.
std::string pageName(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "JournalPage%02d", page);
  return name;
}

bool foundAndUnread(int page) {
  if (page > kFlaggedPages) return kit::holdsNumberEqualTo(kit::attribute(pageName(page) + "_Status"), 1);
  // Page 1 counts as found by the journal's own pick-up flag, not by a page flag.
  const std::string found = page == 1 ? "Journal_PickedUp" : pageName(page) + "_PickedUp";
  return kit::attributeIsTrue(found) && !kit::attributeIsTrue(pageName(page) + "_Read");
}

void dialogTrigger() { Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger"); }

void cantUse() {
  dialogTrigger();
  kit::setDialog(kCantUse);
}

void openJournal() {
  // Next_Scene is written before the switch so that it holds the scene being left.
  kit::setAttribute("Next_Scene", kit::attribute("Current_Scene"));
  kit::switchToScene(ActorEvents_421::JOURNAL_SCENE, Script::createFadeOut(0.5), Script::createFadeIn(0.5));
}

}  // namespace

void ActorEvents_421::init() {
  // Runs once at creation; nothing here sets the animation back from Unread.
  _customEvent_EvalJournalState();
  kit::onMouseWhileEnabled(*this, actor, [](ActorEvents_421& self, int32_t state) {
    // Only mouse state 5 reaches clicked; every other state is ignored.
    if (state == 5) self.clicked();
  });
}

void ActorEvents_421::_customEvent_EvalJournalState() {
  for (int page = 1; page <= kLastPage; ++page)
    if (foundAndUnread(page) && actor) actor->setAnimation("Unread");
}

void ActorEvents_421::clicked() {
  // The click is dropped while the inventory transitions, the engine is paused, or an examine or
  // cut-scene is running.
  if (kit::attributeIsTrue("Inventory_Transitioning") || kit::enginePaused() || !kit::noExamineOrCutscene()) return;
  const std::string scene = kit::attributeText("Current_Scene");
  const bool nothingSelected = kit::attributeText("Selected_Item") == "none";
  if (scene == "Scene_Bedroom_Tutorial") {
    if (nothingSelected)
      shoutToScene("_customEvent_OpenJournal");
    else
      cantUse();
  } else if (kit::attributeIsTrue("Can_Save")) {
    // With nothing selected the journal opens and nothing else happens.
    if (nothingSelected) return openJournal();
    cantUse();
    // The selection is cleared and the inventory is asked to evaluate it again, so the item that
    // failed is no longer selected.
    kit::setAttribute("Selected_Item", rt::Value("none"));
    sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
  } else if (scene == "Scene_Puzzle_Books") {
    if (nothingSelected)
      openJournal();
    else
      cantUse();
  } else {
    dialogTrigger();
    kit::setDialog(nothingSelected ? "Now it's not the time!" : kCantUse);
  }
}

RT_SCRIPT(ActorEvents_421, "scripts.ActorEvents_421", com::quentyl::behavior::ActorScript) {
  c.event("EvalJournalState", &ActorEvents_421::_customEvent_EvalJournalState);
}

}  // namespace scripts
