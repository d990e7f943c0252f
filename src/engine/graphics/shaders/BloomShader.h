#pragma once
// A glow: the weighted sum of a grid of neighbours (sampleX rows by sampleY columns on
// each side, neighborPixelWeight apart in texture coordinates), squared and added to the
// pixel with a multiplier chosen by the pixel's red against two thresholds.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class BloomShader : public BasicShader {
  RT_OBJECT(BloomShader)
 public:
  explicit BloomShader(double currPixelWeight = 0.25, double neighborPixelWeight = 0.004, double sampleX = 4,
                       double sampleY = 3, double lowThreshold = 0.4, double mediumThreshold = 0.6,
                       double lowMultiplier = 0.012, double mediumMultiplier = 0.009, double highMultiplier = 0.0075);
};

}  // namespace com::quentyl::graphics::shaders
