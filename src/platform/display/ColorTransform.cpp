/*
 * Implements the per-channel colour transform: its reflection record, composition, per-pixel
 * application and text form. Each channel maps v to v × multiplier + offset on unpremultiplied
 * values, with alpha handled like the colour channels, and the result is rounded and held to
 * 0..255 by roundedChannel.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/display/ColorChannel.h"

namespace platform {

// Exposes the eight multipliers and offsets to scripts under the name
// platform.geom.ColorTransform.
RT_REFLECT(ColorTransform, "platform.geom.ColorTransform", rt::Object) {
  c.field("redMultiplier", &ColorTransform::redMultiplier).field("greenMultiplier", &ColorTransform::greenMultiplier);
  c.field("blueMultiplier", &ColorTransform::blueMultiplier).field("alphaMultiplier", &ColorTransform::alphaMultiplier);
  c.field("redOffset", &ColorTransform::redOffset).field("greenOffset", &ColorTransform::greenOffset);
  c.field("blueOffset", &ColorTransform::blueOffset).field("alphaOffset", &ColorTransform::alphaOffset);
}

// Makes this transform followed by s: (v × m + o) × sm + so has multiplier m × sm and offset o ×
// sm + so. For example, red m 0.5, o 10, then s with m 2, o 5 gives multiplier 1 and offset 25.
// The offsets never read this transform's multipliers, so updating the multipliers afterwards does
// not change them.
void ColorTransform::concat(const ColorTransform& s) {
  redOffset = redOffset * s.redMultiplier + s.redOffset;
  greenOffset = greenOffset * s.greenMultiplier + s.greenOffset;
  blueOffset = blueOffset * s.blueMultiplier + s.blueOffset;
  alphaOffset = alphaOffset * s.alphaMultiplier + s.alphaOffset;
  redMultiplier *= s.redMultiplier;
  greenMultiplier *= s.greenMultiplier;
  blueMultiplier *= s.blueMultiplier;
  alphaMultiplier *= s.alphaMultiplier;
}

uint32_t ColorTransform::apply(uint32_t argb) const {
  // For example, red 0x80 with multiplier 0.5 and offset 10 gives 64 + 10 = 74.
  auto ch = [](uint32_t v, double m, double o) { return roundedChannel(static_cast<double>(v) * m + o); };
  uint32_t a = ch(argb >> 24, alphaMultiplier, alphaOffset);
  uint32_t r = ch((argb >> 16) & 255, redMultiplier, redOffset);
  uint32_t g = ch((argb >> 8) & 255, greenMultiplier, greenOffset);
  uint32_t b = ch(argb & 255, blueMultiplier, blueOffset);
  return a << 24 | r << 16 | g << 8 | b;
}

// Lists all eight fields in a fixed order, each formatted by rt::formatFloat.
std::string ColorTransform::toString() const {
  return "(redMultiplier=" + rt::formatFloat(redMultiplier) + ", greenMultiplier=" + rt::formatFloat(greenMultiplier) +
         ", blueMultiplier=" + rt::formatFloat(blueMultiplier) +
         ", alphaMultiplier=" + rt::formatFloat(alphaMultiplier) + ", redOffset=" + rt::formatFloat(redOffset) +
         ", greenOffset=" + rt::formatFloat(greenOffset) + ", blueOffset=" + rt::formatFloat(blueOffset) +
         ", alphaOffset=" + rt::formatFloat(alphaOffset) + ")";
}

}  // namespace platform
