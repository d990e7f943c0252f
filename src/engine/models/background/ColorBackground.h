#pragma once
// A plain colour behind a scene: 0xAARRGGBB, WHITE (-1, which becomes 0xFFFFFF) or
// TRANSPARENT (-2, nothing is drawn).

#include <cstdint>

#include "engine/models/Background.h"
#include "engine/models/Resource.h"

namespace com::quentyl::models::background {

class ColorBackground : public Resource, public Background {
  RT_OBJECT(ColorBackground)
 public:
  static constexpr int32_t WHITE = -1;
  static constexpr int32_t TRANSPARENT = -2;

  explicit ColorBackground(int32_t color = 0)
      : Resource(0, "Color Background", -1), bgColor(color == WHITE ? 0xFFFFFF : color) {}
  // Clears the surface and fills the rectangle at full opacity; TRANSPARENT draws
  // nothing and leaves the surface as it was.
  void draw(platform::Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) override;
  int32_t bgColor;
};

}  // namespace com::quentyl::models::background
