#pragma once
// An effect whose program is read from the game data: "assets/data/" followed by the
// file name; a name ending in ".glslx" is a shader file (fragment and optionally vertex
// program), any other holds the fragment program.

#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class ExternalShader : public BasicShader {
  RT_OBJECT(ExternalShader)
 public:
  explicit ExternalShader(const std::string& fileName);
};

}  // namespace com::quentyl::graphics::shaders
