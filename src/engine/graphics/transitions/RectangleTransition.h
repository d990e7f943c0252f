#pragma once
// The live scene through a rectangle centred on the screen, the colour around it:
// "in" grows the rectangle from nothing to the full screen, "out" shrinks it to
// nothing. Any other direction is traced and the transition is complete at once.

#include <cstdint>
#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace com::quentyl::graphics::transitions {

class RectangleTransition : public Transition {
  RT_OBJECT(RectangleTransition)
 public:
  RectangleTransition() = default;
  RectangleTransition(const std::string& direction, double duration, const rt::Value& color = rt::Value());

  void start() override;
  void draw(const rt::Value&) override;
  void cleanup() override;

  platform::BitmapDataPtr rectangleImg;
  int32_t color = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t beginWidth = 0, endWidth = 0;
  int32_t beginHeight = 0, endHeight = 0;
  platform::ShapePtr rect;
};

}  // namespace com::quentyl::graphics::transitions
