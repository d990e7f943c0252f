#pragma once
// A rectangular simple collision mask: a size and an offset (whole pixels) from the
// parent's collision box corner, solidity and a group. Changing the size or offset
// brings the list holding the hitbox up to date (or the hitbox itself).

#include <cstdint>

#include "engine/models/collision/Mask.h"

namespace com::quentyl::models::collision {

class Hitbox : public Mask {
  RT_OBJECT(Hitbox)
 public:
  Hitbox(int32_t width = 1, int32_t height = 1, int32_t x = 0, int32_t y = 0, bool solid = true, int32_t groupID = 0);

  // A new hitbox of the same size, offset, solidity and group, without a parent.
  virtual std::shared_ptr<Hitbox> clone() const;
  // This box against the other hitbox's box.
  virtual bool collideHitbox(Hitbox& other);
  // This box against the other mask's parent box; a hit records the parent's box.
  bool collideMask(Mask& other) override;
  // A hitbox in a list brings the list up to date.
  void update() override;

  virtual int32_t get_x() const { return _x; }
  virtual int32_t set_x(int32_t v) { return setInt(_x, v); }
  virtual int32_t get_y() const { return _y; }
  virtual int32_t set_y(int32_t v) { return setInt(_y, v); }
  virtual int32_t get_width() const { return _width; }
  virtual int32_t set_width(int32_t v) { return setInt(_width, v); }
  virtual int32_t get_height() const { return _height; }
  virtual int32_t set_height(int32_t v) { return setInt(_height, v); }

  // The box in scene pixels.
  double left() const;
  double top() const;

  int32_t _width, _height, _x, _y;

 private:
  int32_t setInt(int32_t& field, int32_t v);
};

using HitboxPtr = std::shared_ptr<Hitbox>;

}  // namespace com::quentyl::models::collision
