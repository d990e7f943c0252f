#pragma once
// Covers the screen gradually: a full-screen rectangle of the colour (its red, green
// and blue bytes; opaque) fades in from transparent over the duration.

#include <cstdint>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/Shape.h"

namespace com::quentyl::graphics::transitions {

class FadeOutTransition : public Transition {
  RT_OBJECT(FadeOutTransition)
 public:
  FadeOutTransition() = default;
  // A null colour is opaque black.
  explicit FadeOutTransition(double duration, const rt::Value& color = rt::Value());

  void start() override;
  void cleanup() override;

  int32_t color = static_cast<int32_t>(0xFF000000u);
  platform::ShapePtr rect;
};

}  // namespace com::quentyl::graphics::transitions
