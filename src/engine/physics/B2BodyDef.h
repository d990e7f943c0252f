#pragma once
// A body definition: Box2D's own plus the engine's values that the actor applies
// when it builds its body.

#include <cstdint>

#include <box2d/box2d.h>

#include "engine/physics/PhysicsForward.h"
#include "runtime/Reflect.h"

namespace com::quentyl::physics {

class B2BodyDef : public rt::Object {
  RT_OBJECT(B2BodyDef)
 public:
  b2BodyDef def;
  bool ignoreGravity = false;
  double friction = 0;
  double bounciness = 0;
  double mass = 0;
  double aMass = 0;
  int32_t groupID = 0;
};

}  // namespace com::quentyl::physics
