/*
 * Registers the engine's body values with the reflection runtime; the Box2D def member is not
 * reflected, so scripts see only these.
 */
#include "engine/physics/B2BodyDef.h"

namespace com::quentyl::physics {

RT_REFLECT(B2BodyDef, "com.quentyl.physics.B2BodyDef", rt::Object) {
  c.field("ignoreGravity", &B2BodyDef::ignoreGravity)
      .field("friction", &B2BodyDef::friction)
      .field("bounciness", &B2BodyDef::bounciness)
      .field("mass", &B2BodyDef::mass)
      .field("aMass", &B2BodyDef::aMass)
      .field("groupID", &B2BodyDef::groupID);
}

}  // namespace com::quentyl::physics
