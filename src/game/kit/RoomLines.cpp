/*
 * Thin wrappers around custom events sent to the dialog and inventory behaviours, most of them
 * setting game attributes first so that the event follows the new values.
 */
#include "game/kit/RoomLines.h"

#include <string>

#include "engine/behavior/Script.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "runtime/List.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

void showLine(const Line& line) {
  // setDialog runs before the event is sent, so the trigger goes out with the new Dialog and
  // Dialog2 values already set.
  setDialog(line.first, line.second);
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
}

void showCutsceneLine(const Line& line) {
  setDialog(line.first, line.second);
  Script::sayToScene("Dialog_Behaviour", "_customEvent_CutsceneDialog");
}

void stopCutsceneLine() { Script::sayToScene("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"); }

void deselect() {
  setAttribute("Selected_Item", rt::Value("none"));
  Script::sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
}

bool itemSelected() { return attributeText("Selected_Item") != "none"; }

void refuse() {
  Script::sayToScene("Dialog_Behaviour", "_customEvent_RandomDialog");
  // The random refusal line is asked for first; deselect then clears Selected_Item and tells the
  // inventory behaviour to evaluate it again.
  deselect();
}

void startCutscene() {
  // Can_Save goes off before Cutscene turns on, and finishCutscene reverses the order, so there is
  // no moment with a cut-scene running and saving allowed.
  setAttribute("Can_Save", rt::Value(false));
  setAttribute("Cutscene", rt::Value(true));
}

void removeItemFromInv(const char* item) {
  Script::sayToScene("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv", rt::makeList(std::string(item)));
}

void finishCutscene() {
  setAttribute("Cutscene", rt::Value(false));
  setAttribute("Can_Save", rt::Value(true));
}

}  // namespace scripts::kit
