// The inventory's back arrow: turns to the page before, whatever the pages hold.

#include "game/actors/PageArrow.h"
#include "game/kit/InventoryPages.h"

namespace scripts {

class ActorEvents_238 : public PageArrow {
  RT_OBJECT(ActorEvents_238)
 protected:
  int target(int shown) const override { return shown >= 2 && shown <= kit::PAGE_COUNT ? shown - 1 : 0; }
};

RT_SCRIPT(ActorEvents_238, "scripts.ActorEvents_238", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_238::_Pressed);
}

}  // namespace scripts
