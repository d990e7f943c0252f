#pragma once
// Mixes the picture with a colour: out = c * (1 - amount) + colour * amount, opaque.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class TintShader : public BasicShader {
  RT_OBJECT(TintShader)
 public:
  explicit TintShader(int32_t color = 0, double amount = 1.0);
  virtual void setAmount(double amount);
  // The colour 0xRRGGBB as the uniforms "red", "green" and "blue" (0 to 1).
  virtual void setColor(int32_t color);
};

}  // namespace com::quentyl::graphics::shaders
