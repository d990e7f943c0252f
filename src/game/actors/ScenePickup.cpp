#include "game/actors/ScenePickup.h"

#include "game/kit/Behaviours.h"
#include "game/kit/Pickup.h"

namespace scripts {

void ScenePickup::init() {
  std::weak_ptr<ScenePickup> weak = std::static_pointer_cast<ScenePickup>(shared_from_this());
  kit::onMouseWhileEnabled(*this, actor, [weak](int32_t state) {
    auto self = weak.lock();
    if (self && self->actor && state == 5 && kit::canPickUp()) kit::pickUp(self->actor, self->item_);
  });
}

}  // namespace scripts
