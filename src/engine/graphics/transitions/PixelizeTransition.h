#pragma once
// Redraws the live scene as a grid of flat square blocks, each of the colour found near
// its centre, the block size tweened from the begin size to the end size in whole
// steps: from coarse to fine it resolves the scene, from fine to coarse it dissolves
// it. At size 1 nothing is drawn (the last picture stays). The grid is centred, its
// outer blocks overhanging the screen edges equally. A size below 1 makes no
// transition (complete at once).

#include <cstdint>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/geom/Rectangle.h"

namespace com::quentyl::graphics::transitions {

class PixelizeTransition : public Transition {
  RT_OBJECT(PixelizeTransition)
 public:
  PixelizeTransition() = default;
  PixelizeTransition(double duration, int32_t beginPixelSize, int32_t endPixelSize);

  void start() override;
  void draw(const rt::Value&) override;
  void cleanup() override;

  int32_t pixelSize = 1;
  int32_t beginPixelSize = 1;
  int32_t endPixelSize = 1;
  platform::ShapePtr rect;
  platform::BitmapDataPtr srcImg;
  // The grid of the last frame: columns, rows, how far it overhangs the screen, the
  // last block drawn and the offset from a block's corner to its sample point.
  int32_t c = 0;
  int32_t r = 0;
  int32_t xOverflow = 0;
  int32_t yOverflow = 0;
  platform::RectanglePtr pixelRect;
  int32_t halfSize = 0;

 private:
  // One pixel per block, drawn scaled up by the block size without smoothing.
  platform::BitmapDataPtr blocks_;
};

}  // namespace com::quentyl::graphics::transitions
