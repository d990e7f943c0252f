#pragma once
// The picture in grey: the luma 0.299 R + 0.587 G + 0.114 B, opaque.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class GrayscaleShader : public BasicShader {
  RT_OBJECT(GrayscaleShader)
 public:
  GrayscaleShader();
};

}  // namespace com::quentyl::graphics::shaders
