#pragma once
// A colour transform: each channel is multiplied and then offset (offsets in 0..255
// units), applied to unpremultiplied colour.

#include "runtime/Reflect.h"

namespace platform {

class ColorTransform : public rt::Object {
  RT_OBJECT(ColorTransform)
  ColorTransform() = default;
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0, double ao = 0)
      : redMultiplier(rm),
        greenMultiplier(gm),
        blueMultiplier(bm),
        alphaMultiplier(am),
        redOffset(ro),
        greenOffset(go),
        blueOffset(bo),
        alphaOffset(ao) {}

  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // this = this followed by second.
  void concat(const ColorTransform& second);
  // The transform of one ARGB colour, each channel clamped to 0..255.
  uint32_t apply(uint32_t argb) const;
  std::string toString() const override;

  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
};

using ColorTransformPtr = std::shared_ptr<ColorTransform>;

}  // namespace platform
