/*
 * Saves the game with Inv_Map emptied around the write. writeGameSave clears the map and asks the
 * engine to save. The map is refilled both in the completion callback and by a scope guard.
 */
#include "game/kit/GameSave.h"

#include "engine/behavior/Script.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/Resources.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

namespace {

void showNotice() { createOnLayer(SAVE_NOTICE, 5, 5, "HUD3"); }

// Fills Inv_Map again when the write is over, however it ended.
struct RefillInventoryMap {
  ~RefillInventoryMap() { fillInventoryMap(); }
};

}  // namespace

rt::FunctionPtr saveCompletion(SaveNotice notice) {
  return rt::fn([notice](bool saved) {
    if (saved) {
      if (notice == SaveNotice::AtOnce)
        showNotice();
      else
        later(500, showNotice);
    } else {
      Script::sayToScene("Dialog_Behaviour", "_customEvent_SystemDialogTrigger");
      setAttribute("SystemDialog", rt::Value("ERROR: Could not save the game"));
    }
    fillInventoryMap();
  });
}

void writeGameSave(SaveNotice notice) {
  // Declared before the map is emptied, so its destructor refills the map when saveGame returns or
  // throws. Filling only sets keys, so also refilling in the callback does no harm.
  RefillInventoryMap refill;
  emptyInventoryMap();
  Script::saveGame(SAVE_STORE, saveCompletion(notice));
}

}  // namespace scripts::kit
