#pragma once
// Blacks out every other band of `scale` pixel rows, counted from the bottom of the
// screen (the first band black).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class ScanlineShader : public BasicShader {
  RT_OBJECT(ScanlineShader)
 public:
  explicit ScanlineShader(double scale = 1.0);
  virtual void setScale(double scale);
};

}  // namespace com::quentyl::graphics::shaders
