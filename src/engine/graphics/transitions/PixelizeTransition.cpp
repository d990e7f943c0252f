/*
 * Pixelates the live scene each frame. start builds an empty shape, a screen-sized capture bitmap
 * and tweens pixelSize to the end size. Each draw captures the scene, samples one colour per block
 * into a small bitmap and paints it scaled up by the block size over a centred grid. The grid
 * fields are recomputed on every draw.
 */
#include "engine/graphics/transitions/PixelizeTransition.h"

#include <cmath>

#include "platform/geom/Matrix.h"

namespace com::quentyl::graphics::transitions {

PixelizeTransition::PixelizeTransition(double duration_, int32_t begin, int32_t end)
    : Transition(duration_), pixelSize(begin), beginPixelSize(begin), endPixelSize(end) {
  // Marks a size below 1 complete at once; start makes the same check and calls stop().
  if (begin < 1 || end < 1) complete = true;
}

void PixelizeTransition::start() {
  if (beginPixelSize < 1 || endPixelSize < 1) {
    stop();
    return;
  }
  active = true;
  rect = std::make_shared<platform::Shape>();
  srcImg = screenBitmap();
  pixelRect = std::make_shared<platform::Rectangle>(0, 0, 0, 0);
  show(rect);
  // pixelSize is an int field, so each frame sees a whole block size.
  tweenFields(*this, {{"pixelSize", endPixelSize}});
}

void PixelizeTransition::draw(const rt::Value&) {
  // At size 1 or less the shape is not cleared, so the last grid drawn stays on screen.
  if (!rect || pixelSize <= 1) return;
  auto& g = rect->graphics();
  g.clear();
  captureScene(*srcImg);
  const double w = screenW(), h = screenH();
  const double size = pixelSize;
  // With w = 800 and size 30: c = ceil(26.67) = 27, the grid is 810 wide, xOverflow = 10, left =
  // -5 and halfSize = 15.
  c = static_cast<int32_t>(std::ceil(w / size));
  r = static_cast<int32_t>(std::ceil(h / size));
  xOverflow = rt::truncToInt(size * c - w);
  yOverflow = rt::truncToInt(size * r - h);
  halfSize = rt::truncToInt(size * 0.5);
  const double left = -xOverflow * 0.5, top = -yOverflow * 0.5;

  // Each block is one pixel of the colour read at its sample point (opaque).
  if (!blocks_ || blocks_->width() != c || blocks_->height() != r)
    blocks_ = std::make_shared<platform::BitmapData>(c, r);
  auto& px = blocks_->mutablePixels();
  for (int32_t row = 0; row < r; ++row) {
    const int32_t sy = rt::truncToInt(top + row * size + halfSize);
    for (int32_t col = 0; col < c; ++col) {
      // The sample point is the block's centre: for col 0 it is -5 + 15 = 10, for col 26 it is -5
      // + 780 + 15 = 790.
      const int32_t sx = rt::truncToInt(left + col * size + halfSize);
      // Alpha is forced to FF, so every block is opaque whatever the captured pixel's alpha.
      px[static_cast<size_t>(row) * static_cast<size_t>(c) + static_cast<size_t>(col)] =
          0xFF000000u | (srcImg->getPixel32(sx, sy) & 0xFFFFFFu);
    }
  }
  blocks_->markDirty();
  // The bottom-right block: with the numbers above, x = -5 + 26 * 30 = 775.
  pixelRect->x = left + (c - 1) * size;
  pixelRect->y = top + (r - 1) * size;
  pixelRect->width = pixelRect->height = size;

  // Scales each bitmap pixel to a size-by-size square and moves the bitmap's origin to the grid's
  // corner, so pixel (col, row) covers its block exactly.
  platform::Matrix m(size, 0, 0, size, left, top);
  g.beginBitmapFill(blocks_, &m, false, false);
  g.drawRect(left, top, c * size, r * size);
  g.endFill();
}

void PixelizeTransition::cleanup() {
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(PixelizeTransition, "com.quentyl.graphics.transitions.PixelizeTransition", Transition) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<PixelizeTransition>(0.0, 1, 1)); })
      .field("pixelSize", &PixelizeTransition::pixelSize)
      .field("beginPixelSize", &PixelizeTransition::beginPixelSize)
      .field("endPixelSize", &PixelizeTransition::endPixelSize)
      .field("rect", &PixelizeTransition::rect)
      .field("srcImg", &PixelizeTransition::srcImg)
      .field("c", &PixelizeTransition::c)
      .field("r", &PixelizeTransition::r)
      .field("xOverflow", &PixelizeTransition::xOverflow)
      .field("yOverflow", &PixelizeTransition::yOverflow)
      .field("pixelRect", &PixelizeTransition::pixelRect)
      .field("halfSize", &PixelizeTransition::halfSize);
}

}  // namespace com::quentyl::graphics::transitions
