#pragma once
// One contact point of a collision: its position and the contact normal, in physical
// units as the physics world gives them. Not changed after construction.

#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::models::actor {

class CollisionPoint : public rt::Object {
  RT_OBJECT(CollisionPoint)
 public:
  CollisionPoint() = default;
  CollisionPoint(double x_, double y_, double normalX_, double normalY_)
      : x(x_), y(y_), normalX(normalX_), normalY(normalY_) {}

  double x = 0, y = 0, normalX = 0, normalY = 0;
};

using CollisionPointPtr = std::shared_ptr<CollisionPoint>;

}  // namespace com::quentyl::models::actor
