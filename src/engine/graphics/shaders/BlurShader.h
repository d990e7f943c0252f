#pragma once
// A nine-tap Gaussian blur along the direction (dirx, diry), taps `radius` / width
// apart; (1, 0) blurs horizontally, (0, 1) vertically, (1, 1) along the diagonal.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class BlurShader : public BasicShader {
  RT_OBJECT(BlurShader)
 public:
  explicit BlurShader(double radius = 2.0, double directionX = 1.0, double directionY = 1.0);
  virtual void setRadius(double v);
  virtual void setDirectionX(double v);
  virtual void setDirectionY(double v);
};

}  // namespace com::quentyl::graphics::shaders
