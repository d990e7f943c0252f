/*
 * Reflects only the engine id; the Box2D joint pointer stays native.
 */
#include "engine/physics/B2Joint.h"

namespace com::quentyl::physics {

RT_REFLECT(B2Joint, "com.quentyl.physics.B2Joint", rt::Object) { c.field("ID", &B2Joint::ID); }

}  // namespace com::quentyl::physics
