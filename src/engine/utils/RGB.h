#pragma once
// A mutable colour with float channels (nominally 0..1) and helpers that read and
// write the 8-bit channels of packed 0xRRGGBB integers.

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::utils {

class RGB;
using RGBPtr = std::shared_ptr<RGB>;

class RGB : public rt::Object {
  RT_OBJECT(RGB)
  RGB() = default;
  RGB(double r_, double g_, double b_) : r(r_), g(g_), b(b_) {}

  static constexpr int32_t BLACK = 0x000000;
  static constexpr int32_t WHITE = 0xFFFFFF;
  static constexpr int32_t RED = 0xFF0000;
  static constexpr int32_t GREEN = 0x00FF00;
  static constexpr int32_t BLUE = 0x0000FF;
  static constexpr int32_t CYAN = 0x00FFFF;
  static constexpr int32_t MAGENTA = 0xFF00FF;
  static constexpr int32_t YELLOW = 0xFFFF00;

  void set(double r_, double g_, double b_);
  // out = this + (target - this) * t, channel by channel; out may be this or target.
  void lerp(const RGBPtr& target, const RGBPtr& out, double t);
  // Channels as bytes, rounded halves away from zero and not clamped.
  int32_t getR8() const;
  int32_t getG8() const;
  int32_t getB8() const;
  // The three bytes packed without masking: a byte outside 0..255 spills over.
  int32_t get24() const;
  // Sets the channels from the low bytes of three integers.
  void set24(int32_t r8, int32_t g8, int32_t b8);
  // Copies the channels into to and returns it.
  RGBPtr copy(const RGBPtr& to) const;

  // Packed 0xRRGGBB helpers.
  static int32_t getR(int32_t rgb);
  static int32_t getG(int32_t rgb);
  static int32_t getB(int32_t rgb);
  static double getRf(int32_t rgb);
  static double getGf(int32_t rgb);
  static double getBf(int32_t rgb);
  static int32_t setR(int32_t rgb, int32_t r8);
  static int32_t setG(int32_t rgb, int32_t g8);
  static int32_t setB(int32_t rgb, int32_t b8);
  // The f setters clamp the channel to 0..1 before turning it into a byte.
  static int32_t setRf(int32_t rgb, double value);
  static int32_t setGf(int32_t rgb, double value);
  static int32_t setBf(int32_t rgb, double value);
  static int32_t setRGBi(int32_t r8, int32_t g8, int32_t b8);
  static int32_t setRGBf(double r, double g, double b);

  double r = 0;
  double g = 0;
  double b = 0;
};

}  // namespace com::quentyl::utils
