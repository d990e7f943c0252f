#pragma once
// Film grain: a coherent 3-D noise of the screen position, turned with the pass's time
// and added to the picture, weakest on very dark and very bright areas; optionally in
// colour.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/shaders/BasicShader.h"

namespace com::quentyl::graphics::shaders {

class GrainShader : public BasicShader {
  RT_OBJECT(GrainShader)
 public:
  explicit GrainShader(double grainAmount = 0.05, bool colored = false, double colorAmount = 0.6,
                       double grainSize = 1.6, double luminance = 1.0);
  virtual void enableColor();
  virtual void disableColor();
  virtual void setGrainAmount(double v);
  virtual void setColorAmount(double v);
  virtual void setGrainSize(double v);
  virtual void setLuminance(double v);
};

}  // namespace com::quentyl::graphics::shaders
