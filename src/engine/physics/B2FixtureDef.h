#pragma once
// A fixture definition as the game data gives it: the shape (owned here, null when
// the data named no usable shape), the material values and the collision group
// (-1000: the group of the body's actor). An outline that Box2D cannot take whole (a
// concave one, or one of more than 8 points) is held as its convex pieces: `shape` is
// the first of them and each piece becomes a fixture of these values.

#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/PhysicsForward.h"
#include "runtime/Reflect.h"

namespace com::quentyl::physics {

class B2FixtureDef : public rt::Object {
  RT_OBJECT(B2FixtureDef)
 public:
  std::shared_ptr<b2Shape> shape;
  // Every piece, `shape` first, when the outline was cut into more than one.
  std::vector<std::shared_ptr<b2Shape>> pieces;
  double density = 0;
  double friction = 0.2;
  double restitution = 0;
  bool isSensor = false;
  int32_t groupID = 0;

  // The shapes of the definition: the pieces, else the shape alone, else none.
  std::vector<std::shared_ptr<b2Shape>> shapes() const {
    if (!pieces.empty()) return pieces;
    if (shape) return {shape};
    return {};
  }
};

}  // namespace com::quentyl::physics
