#pragma once
// Covers ("out") or reveals ("in") the live scene through a circle in the middle of
// the screen: the colour everywhere else, the circle's radius tweened between 0 and
// the half diagonal of the screen. Any other direction keeps the radius at 0 and shows
// only the colour for the duration.

#include <cstdint>
#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace com::quentyl::graphics::transitions {

class CircleTransition : public Transition {
  RT_OBJECT(CircleTransition)
 public:
  CircleTransition() = default;
  // A null colour is opaque black.
  CircleTransition(const std::string& direction, double duration, const rt::Value& color = rt::Value());

  void start() override;
  void draw(const rt::Value&) override;
  void cleanup() override;

  // The half diagonal of the screen in device pixels, rounded up: a circle of that
  // radius around the centre covers the screen.
  static int32_t coveringRadius();

  int32_t color = static_cast<int32_t>(0xFF000000u);
  int32_t radius = 0;
  int32_t beginRadius = 0;
  int32_t endRadius = 0;
  platform::BitmapDataPtr circleImg;
  platform::ShapePtr s;
};

}  // namespace com::quentyl::graphics::transitions
