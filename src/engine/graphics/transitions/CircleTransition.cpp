/*
 * Implements the circle transition. The constructor sets the covering radius as the tween's end
 * for "in" or its start for "out". start creates the shape and a screen bitmap, then tweens
 * radius. Each draw fills the screen with the colour and paints a freshly captured scene inside
 * the centred circle.
 */
#include "engine/graphics/transitions/CircleTransition.h"

#include <cmath>

#include "engine/Engine.h"

namespace com::quentyl::graphics::transitions {

CircleTransition::CircleTransition(const std::string& direction_, double duration_, const rt::Value& color_)
    : Transition(duration_), color(colorOf(color_)) {
  direction = direction_;
  if (direction_ == IN) {
    endRadius = coveringRadius();
  } else if (direction_ == OUT) {
    beginRadius = coveringRadius();
  }
}

int32_t CircleTransition::coveringRadius() {
  // Uses half the screen size in device pixels. A half size of 400x300 at scale 1 gives hypot 500.
  // A fractional diagonal rounds up, so the corners are always inside the circle.
  return static_cast<int32_t>(
      std::ceil(std::hypot(Engine::screenWidthHalf * Engine::SCALE, Engine::screenHeightHalf * Engine::SCALE)));
}

void CircleTransition::start() {
  active = true;
  s = std::make_shared<platform::Shape>();
  circleImg = screenBitmap();
  radius = beginRadius;
  // For "in", the radius starts at 0, so the colour covers the screen before the first draw.
  if (direction.toString() == IN) fillScreen(s->graphics(), color);
  show(s);
  tweenFields(*this, {{"radius", endRadius}});
}

void CircleTransition::draw(const rt::Value&) {
  if (!s) return;
  auto& g = s->graphics();
  g.clear();
  fillScreen(g, color);
  // The capture happens on every draw, so the circle shows the live scene rather than a still.
  captureScene(*circleImg);
  g.beginBitmapFill(circleImg);
  g.drawCircle(Engine::screenWidthHalf * Engine::SCALE, Engine::screenHeightHalf * Engine::SCALE, radius);
  g.endFill();
}

void CircleTransition::cleanup() {
  if (!s) return;
  hide(s);
  s = nullptr;
}

RT_REFLECT(CircleTransition, "com.quentyl.graphics.transitions.CircleTransition", Transition) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<CircleTransition>("", 0.0)); })
      .field("color", &CircleTransition::color)
      .field("radius", &CircleTransition::radius)
      .field("beginRadius", &CircleTransition::beginRadius)
      .field("endRadius", &CircleTransition::endRadius)
      .field("circleImg", &CircleTransition::circleImg)
      .field("s", &CircleTransition::s);
}

}  // namespace com::quentyl::graphics::transitions
