#pragma once
// Shows an image background that scrolls by itself, follows the camera by parallax or
// repeats: one copy of the image, or nine laid out 3 by 3 around the first when it
// repeats, moved each step so that the block keeps covering the view.

#include <array>
#include <cstdint>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace com::quentyl::models::scene {

class ScrollingBitmap : public platform::Sprite {
  RT_OBJECT(ScrollingBitmap)
 public:
  ScrollingBitmap() = default;
  ScrollingBitmap(const platform::BitmapDataPtr& image, double xVelocity, double yVelocity, double parallaxX = 0,
                  double parallaxY = 0, int32_t backgroundID = 0, bool repeats = true);

  // One step with the camera position handed to the layer (the elapsed time is not used).
  virtual void update(double x, double y, double elapsedTime);
  virtual void resetPositions();
  virtual void start() { running = true; }
  virtual void stop() { running = false; }

  // images[0] is image1; the other eight exist only when the image repeats.
  std::array<platform::BitmapPtr, 9> images;
  double curStep = 0;
  bool running = true;
  bool parallax = false;
  bool scrolling = false;
  double cacheWidth = 0, cacheHeight = 0;
  double xP = 0, yP = 0;
  double xPos = 0, yPos = 0;
  double xVelocity = 0, yVelocity = 0;
  double parallaxX = 0, parallaxY = 0;
  int32_t backgroundID = 0;
  bool repeats = true;

 private:
  void place(size_t i);
};

using ScrollingBitmapPtr = std::shared_ptr<ScrollingBitmap>;

}  // namespace com::quentyl::models::scene
