#pragma once
// The picture in sepia tones.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class SepiaShader : public BasicShader {
  RT_OBJECT(SepiaShader)
 public:
  SepiaShader();
};

}  // namespace com::quentyl::graphics::shaders
