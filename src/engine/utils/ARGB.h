#pragma once
// A mutable colour with alpha and float channels (nominally 0..1), and helpers that
// read and write the 8-bit channels of packed 0xAARRGGBB integers. An opaque packed
// value is negative as a signed 32-bit integer.

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::utils {

class ARGB;
using ARGBPtr = std::shared_ptr<ARGB>;

class ARGB : public rt::Object {
  RT_OBJECT(ARGB)
  ARGB() = default;
  ARGB(double a_, double r_, double g_, double b_) : a(a_), r(r_), g(g_), b(b_) {}

  static constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t RED = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t GREEN = static_cast<int32_t>(0xFF00FF00u);
  static constexpr int32_t BLUE = static_cast<int32_t>(0xFF0000FFu);
  static constexpr int32_t CYAN = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr int32_t MAGENTA = static_cast<int32_t>(0xFFFF00FFu);
  static constexpr int32_t YELLOW = static_cast<int32_t>(0xFFFFFF00u);

  void set(double a_, double r_, double g_, double b_);
  // out = this + (target - this) * t on all four channels; out may be this or target.
  // The factor comes before the output here.
  void lerp(const ARGBPtr& target, double t, const ARGBPtr& out);
  // Channels as bytes, rounded halves away from zero and not clamped.
  int32_t getA8() const;
  int32_t getR8() const;
  int32_t getG8() const;
  int32_t getB8() const;
  // Red, green and blue packed without masking; alpha is left out.
  int32_t get24() const;
  // Red, green and blue from the low bytes; alpha unchanged.
  void set24(int32_t r8, int32_t g8, int32_t b8);
  // All four bytes packed without masking.
  int32_t get32() const;
  void set32(int32_t a8, int32_t r8, int32_t g8, int32_t b8);
  ARGBPtr copy(const ARGBPtr& to) const;

  // Packed 0xAARRGGBB helpers.
  static int32_t getA(int32_t argb);  // 0..255, no sign extension
  static double getAf(int32_t argb);
  static int32_t getR(int32_t argb);
  static int32_t getG(int32_t argb);
  static int32_t getB(int32_t argb);
  static double getRf(int32_t argb);
  static double getGf(int32_t argb);
  static double getBf(int32_t argb);
  static int32_t getRGB(int32_t argb);
  static int32_t setA(int32_t argb, int32_t a8);
  static int32_t setAf(int32_t argb, double value);
  static int32_t setR(int32_t argb, int32_t r8);  // red byte masked
  static int32_t setRf(int32_t argb, double value);
  static int32_t setG(int32_t argb, int32_t g8);  // g8 not masked
  static int32_t setGf(int32_t argb, double value);
  static int32_t setB(int32_t argb, int32_t b8);  // b8 not masked
  static int32_t setBf(int32_t argb, double value);
  static int32_t setRGB(int32_t argb, int32_t r8, int32_t g8, int32_t b8);  // channels not masked
  static int32_t setARGBi(int32_t a8, int32_t r8, int32_t g8, int32_t b8);
  static int32_t setARGBf(double a, double r, double g, double b);
  static ARGBPtr toARGB(int32_t argb);

  double a = 0;
  double r = 0;
  double g = 0;
  double b = 0;
};

}  // namespace com::quentyl::utils
