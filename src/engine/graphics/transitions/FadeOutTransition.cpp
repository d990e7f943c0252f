/*
 * Covers the screen: start adds a full-screen rectangle of the colour and tweens its alpha from 0
 * to 1, the tween's end calling stop(); cleanup removes it.
 */
#include "engine/graphics/transitions/FadeOutTransition.h"

namespace com::quentyl::graphics::transitions {

FadeOutTransition::FadeOutTransition(double duration_, const rt::Value& color_)
    : Transition(duration_), color(colorOf(color_)) {}

void FadeOutTransition::start() {
  active = true;
  rect = fullScreenRect(color);
  // Alpha is set before show, so the shape joins the layer transparent instead of opaque until the
  // tween's first step.
  rect->setAlpha(0);
  show(rect);
  tweenAlpha(rect, 1);
}

void FadeOutTransition::cleanup() {
  // Without a prior start, or on a second call, there is no shape and nothing happens.
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(FadeOutTransition, "com.quentyl.graphics.transitions.FadeOutTransition", Transition) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<FadeOutTransition>(0.0)); })
      .field("color", &FadeOutTransition::color)
      .field("rect", &FadeOutTransition::rect);
}

}  // namespace com::quentyl::graphics::transitions
