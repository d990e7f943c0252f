/*
 * Uncovers the new scene: start puts an opaque full-screen rectangle of the colour on the
 * transition layer and tweens its alpha to 0 over the duration, and the tween's end calls stop().
 */
#include "engine/graphics/transitions/FadeInTransition.h"

namespace com::quentyl::graphics::transitions {

FadeInTransition::FadeInTransition(double duration_, const rt::Value& color_)
    : Transition(duration_), color(colorOf(color_)) {}

void FadeInTransition::start() {
  active = true;
  rect = fullScreenRect(color);
  show(rect);
  tweenAlpha(rect, 0);
}

void FadeInTransition::cleanup() {
  // Without a prior start, or on a second call, there is no shape and nothing happens.
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(FadeInTransition, "com.quentyl.graphics.transitions.FadeInTransition", Transition) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<FadeInTransition>(0.0)); })
      .field("color", &FadeInTransition::color)
      .field("rect", &FadeInTransition::rect);
}

}  // namespace com::quentyl::graphics::transitions
