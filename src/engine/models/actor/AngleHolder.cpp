/*
 * Registers the holder's angle field with the runtime's reflection under its class name.
 */
#include "engine/models/actor/AngleHolder.h"

namespace com::quentyl::models::actor {

RT_REFLECT(AngleHolder, "com.quentyl.models.actor.AngleHolder", rt::Object) { c.field("angle", &AngleHolder::angle); }

}  // namespace com::quentyl::models::actor
