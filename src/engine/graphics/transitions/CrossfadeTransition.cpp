/*
 * Implements the crossfade. start draws the old display object into a screen-sized bitmap, shows
 * that bitmap as a full-screen rectangle and tweens the rectangle's alpha to 0, so what lies under
 * it shows through. cleanup drops the object, the bitmap and the shape.
 */
#include "engine/graphics/transitions/CrossfadeTransition.h"

namespace com::quentyl::graphics::transitions {

CrossfadeTransition::CrossfadeTransition(platform::DisplayObjectPtr oldImg_, double duration_)
    : Transition(duration_), oldImg(std::move(oldImg_)) {}

void CrossfadeTransition::start() {
  active = true;
  double w = screenW(), h = screenH();
  // The bitmap size is truncated to whole pixels, while the rectangle below uses the unrounded
  // size.
  bitmap = std::make_shared<platform::BitmapData>(rt::truncToInt(w), rt::truncToInt(h));
  // With a null oldImg, nothing is drawn into the bitmap.
  if (oldImg) bitmap->draw(*oldImg);
  rect = std::make_shared<platform::Shape>();
  rect->graphics().beginBitmapFill(bitmap);
  rect->graphics().drawRect(0, 0, w, h);
  rect->graphics().endFill();
  show(rect);
  tweenAlpha(rect, 0);
}

void CrossfadeTransition::cleanup() {
  // The references are released even when start never ran and rect is still null.
  oldImg = nullptr;
  bitmap = nullptr;
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(CrossfadeTransition, "com.quentyl.graphics.transitions.CrossfadeTransition", Transition) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<CrossfadeTransition>(nullptr, 0.0)); })
      .field("oldImg", &CrossfadeTransition::oldImg)
      .field("bitmap", &CrossfadeTransition::bitmap)
      .field("rect", &CrossfadeTransition::rect);
}

}  // namespace com::quentyl::graphics::transitions
