#pragma once
// What every background kind offers: an update each step (nothing so far) and drawing
// itself into a vector surface. Colour and gradient backgrounds paint the whole
// width by height rectangle; image backgrounds draw nothing themselves (their layer
// shows their images).

#include <cstdint>

namespace platform {
class Graphics;
}

namespace com::quentyl::models {

class Background {
 public:
  virtual ~Background() = default;
  virtual void update() {}
  // Offsets are not used by any kind; sizes are in device pixels.
  virtual void draw(platform::Graphics&, int32_t, int32_t, int32_t, int32_t) {}
};

}  // namespace com::quentyl::models
