#pragma once
// One animation of an actor on screen: the frames of a sprite sheet as tiles of one
// tile sheet (tile i = frame i), their durations in milliseconds, a frame timer and
// the current frame, drawn as a single tile into the object's own graphics with an
// optional colour tint or blend. A synchronised looping animation follows the shared
// clock of its animation resource (its model) instead of its own timer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/FrameAnimation.h"
#include "platform/display/Tilesheet.h"

namespace com::quentyl::graphics {

class SheetAnimation : public FrameAnimation {
  RT_OBJECT(SheetAnimation)
 public:
  SheetAnimation() = default;
  // Frame size in pixels of the sheet image. The object sits at minus half the frame
  // times Engine.SCALE, so that its parent's origin is the frame's centre.
  SheetAnimation(platform::TilesheetPtr tilesheet, std::vector<int32_t> durations, int32_t frameWidth,
                 int32_t frameHeight, bool looping, models::actor::AnimationPtr model);

  void updateBitmap() override;
  void draw(const std::shared_ptr<G>& g, double x, double y, double angle, double alpha) override;
  platform::BitmapDataPtr getCurrentImage() override;
  platform::BitmapDataPtr getBitmap();

  // The drawTiles flags of the current look: the colour entries, plus the blend named
  // by blendName unless the animation is tinted.
  int32_t drawFlags() const;

  bool tint = false;
  double redValue = 1, greenValue = 1, blueValue = 1;
  std::string blendName = "NORMAL";
  int32_t framesAcross = 1;
  int32_t frameWidth = 0, frameHeight = 0;
  platform::TilesheetPtr tilesheet;
  // The tile record drawn: x, y, tile, then red, green, blue (or angle, alpha in draw).
  std::vector<double> data;
};

using SheetAnimationPtr = std::shared_ptr<SheetAnimation>;

}  // namespace com::quentyl::graphics
