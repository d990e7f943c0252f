/*
 * Declares the colour inversion effect, a BasicShader built from a fixed program with no settable
 * values.
 */
#pragma once
// The picture's colours inverted.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class InvertShader : public BasicShader {
  RT_OBJECT(InvertShader)
 public:
  InvertShader();
};

}  // namespace com::quentyl::graphics::shaders
