#pragma once
// Vertical strips of the colour, one per slot of W / numBlinds: "out" grows each strip
// from the left edge of its slot until the slots are full, "in" shrinks full strips
// toward the right edge of their slots. Any other direction is traced and the
// transition is complete at once.

#include <cstdint>
#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/Shape.h"
#include "platform/geom/Rectangle.h"

namespace com::quentyl::graphics::transitions {

class BlindsTransition : public Transition {
  RT_OBJECT(BlindsTransition)
 public:
  BlindsTransition() = default;
  // A null count is 10.
  BlindsTransition(const std::string& direction, double duration, const rt::Value& numBlinds = rt::Value(),
                   const rt::Value& color = rt::Value());

  void start() override;
  void draw(const rt::Value&) override;
  void cleanup() override;

  int32_t color = 0;
  int32_t numBlinds = 10;
  double blindWidth = 0;
  double beginBlindWidth = 0;
  double endBlindWidth = 0;
  platform::RectanglePtr blindRect;
  platform::ShapePtr rect;

 private:
  // The width of one slot (none without blinds).
  double slotWidth() const { return numBlinds > 0 ? screenW() / numBlinds : 0; }
};

}  // namespace com::quentyl::graphics::transitions
