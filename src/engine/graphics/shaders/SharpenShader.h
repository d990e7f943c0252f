#pragma once
// Sharpens: each pixel plus amount times its difference from its four neighbours, one
// width-step away on both axes; opaque.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class SharpenShader : public BasicShader {
  RT_OBJECT(SharpenShader)
 public:
  explicit SharpenShader(double amount = 2.0);
  virtual void setAmount(double amount);
};

}  // namespace com::quentyl::graphics::shaders
