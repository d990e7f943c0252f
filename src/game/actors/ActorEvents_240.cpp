// The inventory's forward arrow: turns to the next page when that page holds items.

#include "game/actors/PageArrow.h"
#include "game/kit/InventoryPages.h"

namespace scripts {

class ActorEvents_240 : public PageArrow {
  RT_OBJECT(ActorEvents_240)
 protected:
  int target(int shown) const override {
    return shown >= 1 && shown < kit::PAGE_COUNT && kit::inventoryPage(shown + 1)->length() > 0 ? shown + 1 : 0;
  }
};

RT_SCRIPT(ActorEvents_240, "scripts.ActorEvents_240", com::quentyl::behavior::ActorScript) {
  c.attribute("Pressed", &ActorEvents_240::_Pressed);
}

}  // namespace scripts
