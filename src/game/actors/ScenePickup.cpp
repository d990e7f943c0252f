/*
 * Picks the item up on mouse state 5 (the release) when the actor exists and kit::canPickUp allows
 * it.
 */
#include "game/actors/ScenePickup.h"

#include "game/kit/Behaviours.h"
#include "game/kit/Pickup.h"

namespace scripts {

void ScenePickup::init() {
  kit::onMouseWhileEnabled(*this, actor, [](ScenePickup& self, int32_t state) {
    if (self.actor && state == 5 && kit::canPickUp()) kit::pickUp(self.actor, self.item_);
  });
}

}  // namespace scripts
