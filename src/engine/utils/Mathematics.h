#pragma once
// Clamping and rounding helpers shared by the colour types and the game code.

#include <cstdint>

#include "runtime/Reflect.h"

namespace com::quentyl::utils {

// Radians per degree as the engine turns actors, images and colours (it differs from
// pi/180 in the last digits; results depend on the exact value), and its inverse,
// degrees per radian, as the engine reads a body's angle.
inline constexpr double DEG_TO_RAD = 0.01745329251994278;
inline constexpr double RAD_TO_DEG = 57.29577951308402;

class Mathematics : public rt::Object {
  RT_OBJECT(Mathematics)

  // min when value < min, else max when value > max, else value. The lower bound is
  // tested first, so with min > max a value below min gives min.
  static int32_t clamp(int32_t value, int32_t min, int32_t max);
  // The same on floats; a NaN value passes through unchanged.
  static double fclamp(double value, double min, double max);
  // Halves away from zero: trunc(x + 0.5) above 0, trunc(x - 0.5) below 0, else 0
  // (NaN included). The truncation keeps the low 32 bits of a value out of range.
  static int32_t round(double x);
};

}  // namespace com::quentyl::utils
