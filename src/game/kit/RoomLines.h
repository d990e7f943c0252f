#pragma once
// What a room says: a dialog line pair shown for a few seconds, a cut-scene line that
// stays until the room stops it, the refusal of an item that has no use here, and the
// deselection of the held item. The dialog behaviour ("Dialog_Behaviour") shows the
// game attributes Dialog and Dialog2 ("none" in Dialog2: one line).

namespace scripts::kit {

struct Line {
  const char* first = "none";
  const char* second = "none";
};

// Dialog, Dialog2, then "_customEvent_DialogTrigger" to "Dialog_Behaviour".
void showLine(const Line& line);
// Dialog, Dialog2, then "_customEvent_CutsceneDialog" to "Dialog_Behaviour".
void showCutsceneLine(const Line& line);
// "_customEvent_StopCutsceneDialog" to "Dialog_Behaviour".
void stopCutsceneLine();
// Selected_Item = "none", then "_customEvent_EvalSelectedItems" to "Inventory_Behaviour".
void deselect();
// Whether an item is held: anything but exactly "none" (a missing value too).
bool itemSelected();
// "_customEvent_RandomDialog" to "Dialog_Behaviour", then deselect.
void refuse();
// Can_Save = false, then Cutscene = true: the start of a room's cut-scene.
void startCutscene();
// Cutscene = false, then Can_Save = true: the end of a room's cut-scene.
void finishCutscene();
// "_customBlock_SCENERemoveItemFromInv" with the item to "Inventory_Behaviour".
void removeItemFromInv(const char* item);

}  // namespace scripts::kit
