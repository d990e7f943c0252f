#include "engine/models/collision/Hitbox.h"

namespace com::quentyl::models::collision {

RT_REFLECT(Hitbox, "com.quentyl.models.collision.Hitbox", rt::Object) {
  c.field("width", &Hitbox::width)
      .field("height", &Hitbox::height)
      .field("x", &Hitbox::x)
      .field("y", &Hitbox::y)
      .field("solid", &Hitbox::solid)
      .field("groupID", &Hitbox::groupID);
}

}  // namespace com::quentyl::models::collision
