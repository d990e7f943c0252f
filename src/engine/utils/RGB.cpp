/*
 * Exposes RGB to the scripting runtime (its three channel fields, the instance methods, the packed
 * colour constants and the static packed-integer helpers) and implements them. Instance methods
 * work on the float channels and convert through the ColorBytes helpers. The static helpers never
 * touch an instance; they only shift and mask bits of a packed integer, so calls chain:
 * setG(setR(0, 255), 128) gives 0xFF8000.
 */
#include "engine/utils/RGB.h"

#include "engine/utils/ColorBytes.h"

namespace com::quentyl::utils {

using namespace colorbytes;

RT_REFLECT(RGB, "com.quentyl.utils.RGB", rt::Object) {
  c.field("r", &RGB::r).field("g", &RGB::g).field("b", &RGB::b);
  c.method("set", &RGB::set)
      .method("lerp", &RGB::lerp)
      .method("getR8", &RGB::getR8)
      .method("getG8", &RGB::getG8)
      .method("getB8", &RGB::getB8)
      .method("get24", &RGB::get24)
      .method("set24", &RGB::set24)
      .method("copy", &RGB::copy);
  c.staticField("BLACK", &RGB::BLACK)
      .staticField("WHITE", &RGB::WHITE)
      .staticField("RED", &RGB::RED)
      .staticField("GREEN", &RGB::GREEN)
      .staticField("BLUE", &RGB::BLUE)
      .staticField("CYAN", &RGB::CYAN)
      .staticField("MAGENTA", &RGB::MAGENTA)
      .staticField("YELLOW", &RGB::YELLOW);
  c.staticMethod("getR", &RGB::getR)
      .staticMethod("getG", &RGB::getG)
      .staticMethod("getB", &RGB::getB)
      .staticMethod("getRf", &RGB::getRf)
      .staticMethod("getGf", &RGB::getGf)
      .staticMethod("getBf", &RGB::getBf)
      .staticMethod("setR", &RGB::setR)
      .staticMethod("setG", &RGB::setG)
      .staticMethod("setB", &RGB::setB)
      .staticMethod("setRf", &RGB::setRf)
      .staticMethod("setGf", &RGB::setGf)
      .staticMethod("setBf", &RGB::setBf)
      .staticMethod("setRGBi", &RGB::setRGBi)
      .staticMethod("setRGBf", &RGB::setRGBf);
}

void RGB::set(double r_, double g_, double b_) {
  r = r_;
  g = g_;
  b = b_;
}

void RGB::lerp(const RGBPtr& target, const RGBPtr& out, double t) {
  // The throw comes before any write, so out is left untouched on failure.
  if (!target || !out) rt::throwText("RGB.lerp: target and out must not be null");
  // Read everything first: out may be this colour or the target.
  double nr = (target->r - r) * t + r;
  double ng = (target->g - g) * t + g;
  double nb = (target->b - b) * t + b;
  out->r = nr;
  out->g = ng;
  out->b = nb;
}

int32_t RGB::getR8() const { return toByte(r); }
int32_t RGB::getG8() const { return toByte(g); }
int32_t RGB::getB8() const { return toByte(b); }

// Red goes to bits 16-23, green to 8-15 and blue to 0-7.
int32_t RGB::get24() const { return s((u(getR8()) << 16) | (u(getG8()) << 8) | u(getB8())); }

void RGB::set24(int32_t r8, int32_t g8, int32_t b8) {
  // Masking keeps only the low byte before conversion, so 256 becomes 0 and -1 becomes 255.
  r = toChannel(r8 & 0xFF);
  g = toChannel(g8 & 0xFF);
  b = toChannel(b8 & 0xFF);
}

RGBPtr RGB::copy(const RGBPtr& to) const {
  // The throw precedes any write; returning to lets calls chain.
  if (!to) rt::throwText("RGB.copy: target must not be null");
  to->r = r;
  to->g = g;
  to->b = b;
  return to;
}

// The mask after the shift drops any top byte, so 0xFF123456 gives red 0x12.
int32_t RGB::getR(int32_t rgb) { return s((u(rgb) >> 16) & 0xFFu); }
int32_t RGB::getG(int32_t rgb) { return s((u(rgb) >> 8) & 0xFFu); }
int32_t RGB::getB(int32_t rgb) { return s(u(rgb) & 0xFFu); }
double RGB::getRf(int32_t rgb) { return toChannel(getR(rgb)); }
double RGB::getGf(int32_t rgb) { return toChannel(getG(rgb)); }
double RGB::getBf(int32_t rgb) { return toChannel(getB(rgb)); }

// Clears the channel's byte, then ors in the low byte of the new value shifted into place; other
// bytes, a top byte included, are kept. Example: setR(0x123456, 0x1AB) gives 0xAB3456.
int32_t RGB::setR(int32_t rgb, int32_t r8) { return s((u(rgb) & ~0xFF0000u) | ((u(r8) << 16) & 0xFF0000u)); }
int32_t RGB::setG(int32_t rgb, int32_t g8) { return s((u(rgb) & ~0xFF00u) | ((u(g8) << 8) & 0xFF00u)); }
int32_t RGB::setB(int32_t rgb, int32_t b8) { return s((u(rgb) & ~0xFFu) | (u(b8) & 0xFFu)); }
int32_t RGB::setRf(int32_t rgb, double value) { return setR(rgb, toByteClamped(value)); }
int32_t RGB::setGf(int32_t rgb, double value) { return setG(rgb, toByteClamped(value)); }
int32_t RGB::setBf(int32_t rgb, double value) { return setB(rgb, toByteClamped(value)); }

int32_t RGB::setRGBi(int32_t r8, int32_t g8, int32_t b8) {
  // Each argument is masked to its low byte before shifting, so an out-of-range value wraps
  // instead of spilling into its neighbour as get24 does; the top byte is always 0.
  return s(((u(r8) & 0xFFu) << 16) | ((u(g8) & 0xFFu) << 8) | (u(b8) & 0xFFu));
}

int32_t RGB::setRGBf(double r, double g, double b) {
  // Each float goes through toByteClamped and then through setRGBi's masking.
  return setRGBi(toByteClamped(r), toByteClamped(g), toByteClamped(b));
}

}  // namespace com::quentyl::utils
