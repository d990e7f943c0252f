/*
 * Drives the large examine picture. init hooks mouse input for as long as the behaviour is
 * enabled. _customEvent_EvaluateSelectedItem matches the picture to Selected_Item. clicked looks
 * the item up in texts(), picks a line pair by the row's Reply, writes it to the dialog attributes
 * and asks Dialog_Behaviour to show it.
 */
#include "game/behaviours/Design_243_243_InventoryObjectBigB.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;

void Design_243_243_InventoryObjectBigB::init() {
  if (!actor) return;
  kit::onMouseWhileEnabled(*this, actor,
                           [](Design_243_243_InventoryObjectBigB& self, int32_t state) { self.clicked(state); });
}

void Design_243_243_InventoryObjectBigB::_customEvent_EvaluateSelectedItem() {
  if (!actor) return;
  const rt::Value selected = kit::attribute("Selected_Item");
  // Only the string "none" hides the picture; any other value, even one that is not a string, is
  // shown and used as the animation name.
  if (selected.isString() && selected.toString() == "none") {
    actor->setAlpha(0);
    return;
  }
  actor->setAlpha(1);
  actor->setAnimation(selected.toString());
}

void Design_243_243_InventoryObjectBigB::clicked(int32_t mouseState) {
  // Only mouse state 5 counts, and not while the engine is paused or Examining or Cutscene is
  // true.
  if (mouseState != 5 || Engine::engine->isPaused() || kit::attributeIsTrue("Examining") ||
      kit::attributeIsTrue("Cutscene"))
    return;
  const std::string selected = kit::attributeText("Selected_Item");
  if (selected == "none") return;
  // The first row whose item matches wins; an item with no row does nothing.
  for (const auto& row : texts()) {
    if (selected != row.item) continue;
    const char* line = row.line;
    const char* line2 = row.line2;
    switch (row.reply) {
      case Reply::Lines: break;
      case Reply::OneInThree:
        // randomInt(1, 3) is 2 one time in three, which keeps the first pair; draws of 1 or 3 give
        // the row's other pair.
        if (Script::randomInt(1, 3) != 2) line = row.other, line2 = row.other2;
        break;
      case Reply::WhenWiresSolved:
        // While the puzzle is unsolved the row's second pair is shown.
        if (!kit::attributeIsTrue("WiresPuzzle_Solved")) line = row.other, line2 = row.other2;
        break;
      // TellScene returns before the dialog is set, so that row shows no text.
      case Reply::TellScene: Script::shoutToScene("_customEvent_ItemExamined"); return;
    }
    kit::setDialog(line, line2);
    Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
    return;
  }
}

RT_SCRIPT(Design_243_243_InventoryObjectBigB, "scripts.Design_243_243_InventoryObjectBigB",
          com::quentyl::behavior::ActorScript) {
  c.event("EvaluateSelectedItem", &Design_243_243_InventoryObjectBigB::_customEvent_EvaluateSelectedItem);
}

}  // namespace scripts
