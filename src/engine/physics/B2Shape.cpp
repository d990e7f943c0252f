/*
 * Registers the shape holder with reflection; it exposes no fields or methods.
 */
#include "engine/physics/B2Shape.h"

namespace com::quentyl::physics {

RT_REFLECT(B2Shape, "com.quentyl.physics.B2Shape", rt::Object) {}

}  // namespace com::quentyl::physics
