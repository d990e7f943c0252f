#pragma once
// A jittered grid of circles that grow from nothing to the diagonal of a grid cell:
// "in" shows the live scene through the bubbles over the colour, "out" grows bubbles
// of the colour over the scene; any other direction draws nothing for the duration.
// The grid holds at most the wanted number of bubbles; a count too small for one row
// makes no transition (complete at once).

#include <cstdint>
#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/geom/Rectangle.h"
#include "runtime/List.h"

namespace com::quentyl::graphics::transitions {

class BubblesTransition : public Transition {
  RT_OBJECT(BubblesTransition)
 public:
  BubblesTransition() = default;
  // A null count is 50, a null colour opaque black.
  BubblesTransition(const std::string& direction, double duration, const rt::Value& numBubbles = rt::Value(),
                    const rt::Value& color = rt::Value());

  void start() override;
  void draw(const rt::Value&) override;
  void cleanup() override;

  // Rows of the grid for the count on a screen of that aspect (0 when none fits).
  static int32_t rowsFor(int32_t numBubbles, double aspect);

  int32_t color = static_cast<int32_t>(0xFF000000u);
  int32_t numBubbles = 50;
  double radius = 0;
  double beginRadius = 0;
  double endRadius = 0;
  platform::ShapePtr rect;
  platform::BitmapDataPtr drawBitmap;
  // Bubble centres (platform::Point), row by row from the top, left to right.
  rt::ListPtr bubblePositions;
  platform::RectanglePtr bubbleRect;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
};

}  // namespace com::quentyl::graphics::transitions
