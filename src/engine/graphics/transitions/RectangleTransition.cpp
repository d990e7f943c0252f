/*
 * Shows the live scene through a centred rectangle whose width and height are tweened between 0
 * and the screen size, the colour filling the rest. The sizes are fixed at construction from the
 * screen size then; each draw repaints the colour and the freshly captured scene inside the
 * rectangle.
 */
#include "engine/graphics/transitions/RectangleTransition.h"

#include "runtime/Trace.h"

namespace com::quentyl::graphics::transitions {

RectangleTransition::RectangleTransition(const std::string& direction_, double duration_, const rt::Value& color_)
    : Transition(duration_), color(color_.toInt()) {
  direction = direction_;
  const int32_t w = rt::truncToInt(screenW()), h = rt::truncToInt(screenH());
  // "in" tweens from 0 by 0 up to W by H; "out" from W by H down to 0 by 0.
  if (direction_ == IN) {
    endWidth = w;
    endHeight = h;
  } else if (direction_ == OUT) {
    beginWidth = w;
    beginHeight = h;
  } else {
    RT_TRACE("Invalid transition direction: " + direction_);
    complete = true;
  }
}

void RectangleTransition::start() {
  // Resetting to the begin size lets a started-again transition run from its beginning.
  width = beginWidth;
  height = beginHeight;
  active = true;
  rectangleImg = screenBitmap();
  rect = std::make_shared<platform::Shape>();
  // For "in" the shape starts as a plain colour fill, matching the zero-sized rectangle.
  if (direction.toString() == IN) fillScreen(rect->graphics(), color);
  show(rect);
  tweenFields(*this, {{"width", endWidth}, {"height", endHeight}});
}

void RectangleTransition::draw(const rt::Value&) {
  if (!rect) return;
  auto& g = rect->graphics();
  g.clear();
  fillScreen(g, color);
  captureScene(*rectangleImg);
  // The bitmap fill has no matrix, so the scene's pixels appear at their own screen positions and
  // the rectangle only crops them.
  g.beginBitmapFill(rectangleImg);
  // With W = 800 and width = 200 the rectangle starts at x = 300.
  g.drawRect((screenW() - width) * 0.5, (screenH() - height) * 0.5, width, height);
  g.endFill();
}

void RectangleTransition::cleanup() {
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(RectangleTransition, "com.quentyl.graphics.transitions.RectangleTransition", Transition) {
  c.factory(
       [] { return std::static_pointer_cast<rt::Object>(std::make_shared<RectangleTransition>(Transition::IN, 0.0)); })
      .field("rectangleImg", &RectangleTransition::rectangleImg)
      .field("color", &RectangleTransition::color)
      .field("width", &RectangleTransition::width)
      .field("height", &RectangleTransition::height)
      .field("beginWidth", &RectangleTransition::beginWidth)
      .field("endWidth", &RectangleTransition::endWidth)
      .field("beginHeight", &RectangleTransition::beginHeight)
      .field("endHeight", &RectangleTransition::endHeight)
      .field("rect", &RectangleTransition::rect);
}

}  // namespace com::quentyl::graphics::transitions
