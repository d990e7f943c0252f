#pragma once
// A rectangular simple collision mask: size, offset, solidity and group.

#include <cstdint>

#include "runtime/Reflect.h"

namespace com::quentyl::models::collision {

class Hitbox : public rt::Object {
  RT_OBJECT(Hitbox)
 public:
  Hitbox(int32_t width = 1, int32_t height = 1, int32_t x = 0, int32_t y = 0, bool solid = true, int32_t groupID = 0)
      : width(width), height(height), x(x), y(y), solid(solid), groupID(groupID) {}
  int32_t width, height, x, y;
  bool solid;
  int32_t groupID;
};

using HitboxPtr = std::shared_ptr<Hitbox>;

}  // namespace com::quentyl::models::collision
