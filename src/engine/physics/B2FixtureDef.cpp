/*
 * Registers the fixture's material values and group with reflection; the shape and its pieces are
 * not reflected.
 */
#include "engine/physics/B2FixtureDef.h"

namespace com::quentyl::physics {

RT_REFLECT(B2FixtureDef, "com.quentyl.physics.B2FixtureDef", rt::Object) {
  c.field("density", &B2FixtureDef::density)
      .field("friction", &B2FixtureDef::friction)
      .field("restitution", &B2FixtureDef::restitution)
      .field("isSensor", &B2FixtureDef::isSensor)
      .field("groupID", &B2FixtureDef::groupID);
}

}  // namespace com::quentyl::physics
