#include "engine/models/collision/Mask.h"

namespace com::quentyl::models::collision {

void Mask::assignTo(Actor* actor) {
  parent = actor;
  if (actor) update();
}

RT_REFLECT(Mask, "com.quentyl.models.collision.Mask", rt::Object) {
  c.field("groupID", &Mask::groupID)
      .field("lastColID", &Mask::lastColID)
      .field("solid", &Mask::solid)
      .field("collideTypes", &Mask::collideTypes);
}

}  // namespace com::quentyl::models::collision
