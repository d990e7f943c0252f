#include "engine/models/collision/Hitbox.h"

namespace com::quentyl::models::collision {

std::shared_ptr<Hitbox> Hitbox::clone() const { return std::make_shared<Hitbox>(width, height, x, y, solid, groupID); }

RT_REFLECT(Hitbox, "com.quentyl.models.collision.Hitbox", Mask) {
  c.field("width", &Hitbox::width)
      .field("height", &Hitbox::height)
      .field("x", &Hitbox::x)
      .field("y", &Hitbox::y)
      .method("clone", &Hitbox::clone);
}

}  // namespace com::quentyl::models::collision
