#pragma once
// An effect whose fragment program is given as text.

#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class InlineShader : public BasicShader {
  RT_OBJECT(InlineShader)
 public:
  explicit InlineShader(const std::string& fragment);
};

}  // namespace com::quentyl::graphics::shaders
