#pragma once
// Turns the hue of the picture by an angle: the colour is taken to YIQ, its chroma
// rotated in the I-Q plane and brought back; opaque.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class HueShader : public BasicShader {
  RT_OBJECT(HueShader)
 public:
  explicit HueShader(double hue = 0, bool inDegrees = true);
  // The angle in degrees, or in radians when inDegrees is false.
  virtual void setHue(double hue, bool inDegrees = true);
};

}  // namespace com::quentyl::graphics::shaders
