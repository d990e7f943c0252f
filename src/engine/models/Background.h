#pragma once
// What every background kind offers the scene's layers: an update each step. (Colour
// and gradient backgrounds also draw themselves; that side is added with the layers.)

namespace com::quentyl::models {

class Background {
 public:
  virtual ~Background() = default;
  virtual void update() {}
};

}  // namespace com::quentyl::models
