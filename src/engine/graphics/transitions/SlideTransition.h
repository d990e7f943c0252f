#pragma once
// The new scene slides in from one side and pushes the old one out at the other, both
// moving together. An enter transition: start freezes the old scene, which is still
// on screen then; each frame draws the live new scene and the frozen old one at their
// offsets. A direction other than the four is traced and the transition is complete
// at once.

#include <string>

#include "engine/graphics/transitions/Transition.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Matrix.h"

namespace com::quentyl::graphics::transitions {

class SlideTransition : public Transition {
  RT_OBJECT(SlideTransition)
 public:
  static inline const std::string SLIDE_UP = "up";
  static inline const std::string SLIDE_DOWN = "down";
  static inline const std::string SLIDE_LEFT = "left";
  static inline const std::string SLIDE_RIGHT = "right";

  SlideTransition() = default;
  // sceneSpr holds the scene's layers (the engine's master), sceneCol is its
  // background colour (the engine's colorLayer).
  SlideTransition(platform::DisplayObjectPtr sceneSpr, platform::DisplayObjectPtr sceneCol, double duration,
                  const std::string& direction);

  void start() override;
  void draw(const rt::Value&) override;
  void cleanup() override;

  platform::DisplayObjectPtr sceneSpr;
  platform::DisplayObjectPtr sceneCol;
  platform::BitmapDataPtr oldBitmap;
  platform::BitmapDataPtr newBitmap;
  platform::BitmapDataPtr drawBitmap;
  platform::MatrixPtr oldSceneMatrix = std::make_shared<platform::Matrix>();
  platform::MatrixPtr newSceneMatrix = std::make_shared<platform::Matrix>();
  double tx = 0;
  double ty = 0;
  platform::ShapePtr rect;
};

}  // namespace com::quentyl::graphics::transitions
