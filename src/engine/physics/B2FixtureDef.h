#pragma once
// A fixture definition as the game data gives it: the shape (owned here, null when
// the data named no usable shape), the material values and the collision group
// (-1000: the group of the body's actor).

#include <cstdint>
#include <memory>

#include <box2d/box2d.h>

#include "engine/physics/PhysicsForward.h"
#include "runtime/Reflect.h"

namespace com::quentyl::physics {

class B2FixtureDef : public rt::Object {
  RT_OBJECT(B2FixtureDef)
 public:
  std::shared_ptr<b2Shape> shape;
  double density = 0;
  double friction = 0.2;
  double restitution = 0;
  bool isSensor = false;
  int32_t groupID = 0;
};

}  // namespace com::quentyl::physics
