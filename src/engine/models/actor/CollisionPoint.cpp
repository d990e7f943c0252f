/*
 * Registers the contact point's position and normal with the runtime's reflection, so they can be
 * read by field name.
 */
#include "engine/models/actor/CollisionPoint.h"

namespace com::quentyl::models::actor {

RT_REFLECT(CollisionPoint, "com.quentyl.models.actor.CollisionPoint", rt::Object) {
  c.field("x", &CollisionPoint::x)
      .field("y", &CollisionPoint::y)
      .field("normalX", &CollisionPoint::normalX)
      .field("normalY", &CollisionPoint::normalY);
}

}  // namespace com::quentyl::models::actor
