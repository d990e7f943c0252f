#pragma once
// Contrast, saturation and brightness: b = c * brightness; the grey i of b (weights
// 0.2125, 0.7154, 0.0721); s = i * (1 - saturation) + b * saturation; out = 0.5 * (1 -
// contrast) + s * contrast, opaque. 1 for all three leaves the picture as it is.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class CSBShader : public BasicShader {
  RT_OBJECT(CSBShader)
 public:
  explicit CSBShader(double contrast = 1.0, double brightness = 1.0, double saturation = 1.0);
  // An effect with one of "contrast", "saturation" or "brightness" (any other name) at
  // the value and the other two at 1.
  static std::shared_ptr<CSBShader> create(const std::string& name = "contrast", double value = 1.0);
  virtual void setContrast(double v);
  virtual void setBrightness(double v);
  virtual void setSaturation(double v);
};

}  // namespace com::quentyl::graphics::shaders
