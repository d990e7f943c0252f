#pragma once
// A frame animation shown as an image: the current frame is copied out of a sprite
// sheet (frames in rows, `across` by `down`) into a frame image of its own, which the
// animation shows through a bitmap at its origin. It advances by elapsed time (one
// frame per update at most), or follows the shared clock of a synchronised looping
// animation resource, and draws its frame through the drawing interface.

#include <cstdint>
#include <vector>

#include "engine/graphics/FrameAnimation.h"
#include "platform/display/Bitmap.h"

namespace com::quentyl::graphics {

class BitmapAnimation : public FrameAnimation {
  RT_OBJECT(BitmapAnimation)
 public:
  BitmapAnimation() = default;
  // The object sits at minus half a frame times Engine.SCALE, so that its origin is
  // the frame's centre; the frame image starts as frame 0.
  BitmapAnimation(platform::BitmapDataPtr sheet, int32_t numFrames, int32_t across, int32_t down,
                  std::vector<int32_t> durations, bool looping, models::actor::AnimationPtr model);

  // Copies the current frame into the frame image.
  void updateBitmap() override;
  // The frame image as one tile on the interface's canvas at its origin plus (x, y)
  // scaled, turned by the angle, at the interface's alpha.
  void draw(const std::shared_ptr<G>& g, double x, double y, double angle, double alpha) override;
  // The frame image itself (shown, not a copy).
  platform::BitmapDataPtr getCurrentImage() override { return frame_ ? frame_->bitmapData() : nullptr; }

  platform::BitmapDataPtr sheet;
  int32_t across = 1, down = 1;
  int32_t frameWidth = 0, frameHeight = 0;
  platform::RectanglePtr region = std::make_shared<platform::Rectangle>();
  platform::PointPtr pt = std::make_shared<platform::Point>();

 private:
  void placeRegion();
  platform::BitmapPtr frame_;
};

using BitmapAnimationPtr = std::shared_ptr<BitmapAnimation>;

}  // namespace com::quentyl::graphics
