#include "game/samples/SceneEvents_9834.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/GameSave.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/SaveSlots.h"
#include "platform/events/KeyboardEvent.h"

namespace scripts {

using com::quentyl::behavior::Script;
using S = SceneEvents_9834;

void S::init() {
  // The room starts like a new game as far as icons go: every item finds its icon.
  kit::fillInventoryMap();
  addAnyKeyPressedListener(rt::fn([](const rt::Value& event) {
    auto key = event.as<platform::KeyboardEvent>();
    if (!key) return;
    if (key->keyCode == SAVE_KEY) {
      Script::sayToScene("Inventory_Behaviour", "_customEvent_SaveGame1");
    } else if (key->keyCode == LOAD_KEY) {
      Script::loadGame(kit::SAVE_STORE);
      kit::restoreSlot(1);
      Script::sayToScene("Inventory_Behaviour", "_customEvent_RefreshInv");
    }
  }));
}

RT_SCRIPT(S, "scripts.SceneEvents_9834", com::quentyl::behavior::SceneScript) {}

}  // namespace scripts
