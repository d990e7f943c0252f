/*
 * Registers ContactRef with reflection, exposing only its key field.
 */
#include "engine/physics/ContactRef.h"

namespace com::quentyl::physics {

RT_REFLECT(ContactRef, "com.quentyl.physics.ContactRef", rt::Object) { c.field("key", &ContactRef::key); }

}  // namespace com::quentyl::physics
