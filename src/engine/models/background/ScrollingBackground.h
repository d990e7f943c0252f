/*
 * Declares an image background that also holds a horizontal and a vertical velocity. All other
 * arguments go to ImageBackground, so the frames load at construction just as they do for a plain
 * image background.
 */
#pragma once
// An image background that scrolls at a constant velocity.

#include "engine/models/background/ImageBackground.h"

namespace com::quentyl::models::background {

class ScrollingBackground : public ImageBackground {
  RT_OBJECT(ScrollingBackground)
 public:
  ScrollingBackground() = default;
  // The parameter names shadow the members, but xVelocity(xVelocity) still initialises the member
  // from the parameter.
  ScrollingBackground(int32_t ID, int32_t atlasID, std::string name, std::vector<int32_t> durations, double parallaxX,
                      double parallaxY, bool repeats, double xVelocity, double yVelocity)
      : ImageBackground(ID, atlasID, std::move(name), std::move(durations), parallaxX, parallaxY, repeats),
        xVelocity(xVelocity),
        yVelocity(yVelocity) {}
  double xVelocity = 0;
  double yVelocity = 0;
};

}  // namespace com::quentyl::models::background
