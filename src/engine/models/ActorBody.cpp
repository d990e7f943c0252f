// Actor: its Box2D body (physics mode 0). No body is built: initBody and scaleBody do
// nothing, so an actor of mode 0 has no body, and the switches below only set the
// actor's own flags, which an actor without a body uses.

#include "engine/models/Actor.h"

namespace com::quentyl::models {

void Actor::initFromBody(const physics::B2BodyDefPtr& def) { bodyDef = def; }

void Actor::initBody(int32_t, bool, bool, bool, bool, const rt::Value&) {}

void Actor::scaleBody(double, double) {}

void Actor::setIgnoreGravity(bool value) { ignoreGravity = value; }

void Actor::enableRotation() { fixedRotation = false; }

void Actor::disableRotation() { fixedRotation = true; }

}  // namespace com::quentyl::models
