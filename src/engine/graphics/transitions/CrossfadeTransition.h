#pragma once
// Dissolves the picture of the moment it starts into the new scene: the given display
// object (the engine's root) is drawn once into a bitmap, shown full screen on the
// transition layer, and faded out over the duration.

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace com::quentyl::graphics::transitions {

class CrossfadeTransition : public Transition {
  RT_OBJECT(CrossfadeTransition)
 public:
  CrossfadeTransition() = default;
  CrossfadeTransition(platform::DisplayObjectPtr oldImg, double duration);

  void start() override;
  void draw(const rt::Value&) override {}
  void cleanup() override;

  platform::DisplayObjectPtr oldImg;
  platform::BitmapDataPtr bitmap;
  platform::ShapePtr rect;
};

}  // namespace com::quentyl::graphics::transitions
