#pragma once
// A vertical two-colour gradient behind a scene.

#include <cstdint>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace com::quentyl::models::background {

class GradientBackground : public Resource, public Background {
  RT_OBJECT(GradientBackground)
 public:
  GradientBackground(int32_t top = 0, int32_t bottom = 0)
      : Resource(0, "Gradient Background", -1), topColor(top), bottomColor(bottom) {}
  // Clears the surface and fills the rectangle with a gradient from top to bottom.
  void draw(platform::Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) override;
  int32_t topColor;
  int32_t bottomColor;
};

}  // namespace com::quentyl::models::background
