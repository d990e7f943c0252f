// Reflection tables of the physics definitions.

#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"

namespace com::quentyl::physics {

// Each string is the name reflection finds the field by, so changing one changes what lookups must
// ask for; the fixture's numbers and its engine group are listed.
RT_REFLECT(B2FixtureDef, "com.quentyl.physics.B2FixtureDef", rt::Object) {
  c.field("density", &B2FixtureDef::density)
      .field("friction", &B2FixtureDef::friction)
      .field("restitution", &B2FixtureDef::restitution)
      .field("isSensor", &B2FixtureDef::isSensor)
      .field("groupID", &B2FixtureDef::groupID);
}

// Registers B2BodyDef the same way, under its own class name: gravity flag, friction, bounciness,
// both masses and group.
RT_REFLECT(B2BodyDef, "com.quentyl.physics.B2BodyDef", rt::Object) {
  c.field("ignoreGravity", &B2BodyDef::ignoreGravity)
      .field("friction", &B2BodyDef::friction)
      .field("bounciness", &B2BodyDef::bounciness)
      .field("mass", &B2BodyDef::mass)
      .field("aMass", &B2BodyDef::aMass)
      .field("groupID", &B2BodyDef::groupID);
}

}  // namespace com::quentyl::physics
