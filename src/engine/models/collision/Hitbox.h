#pragma once
// A rectangular simple collision mask: size, offset from the parent's collision box,
// solidity and group.

#include <cstdint>

#include "engine/models/collision/Mask.h"

namespace com::quentyl::models::collision {

class Hitbox : public Mask {
  RT_OBJECT(Hitbox)
 public:
  Hitbox(int32_t width_ = 1, int32_t height_ = 1, int32_t x_ = 0, int32_t y_ = 0, bool solid_ = true, int32_t groupID_ = 0)
      : width(width_), height(height_), x(x_), y(y_) {
    solid = solid_;
    groupID = groupID_;
  }

  // A new hitbox of the same size, offset, solidity and group, without a parent.
  virtual std::shared_ptr<Hitbox> clone() const;

  int32_t width, height, x, y;
};

using HitboxPtr = std::shared_ptr<Hitbox>;

}  // namespace com::quentyl::models::collision
