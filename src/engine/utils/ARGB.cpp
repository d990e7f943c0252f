/*
 * Implements ARGB colours in two forms: an object with a, r, g, b channels as doubles, and static
 * helpers that read and rewrite packed integers with alpha in the top byte, then red, green and
 * blue. The red, green and blue readers and setR and setRf forward to RGB; the rest shift and mask
 * here. Conversions between the two forms go through the colorbytes helpers.
 */
#include "engine/utils/ARGB.h"

#include "engine/utils/ColorBytes.h"
#include "engine/utils/RGB.h"

namespace com::quentyl::utils {

using namespace colorbytes;

// Registers the channels, instance methods, colour constants and packed-integer helpers with
// reflection under these names.
RT_REFLECT(ARGB, "com.quentyl.utils.ARGB", rt::Object) {
  c.field("a", &ARGB::a).field("r", &ARGB::r).field("g", &ARGB::g).field("b", &ARGB::b);
  c.method("set", &ARGB::set)
      .method("lerp", &ARGB::lerp)
      .method("getA8", &ARGB::getA8)
      .method("getR8", &ARGB::getR8)
      .method("getG8", &ARGB::getG8)
      .method("getB8", &ARGB::getB8)
      .method("get24", &ARGB::get24)
      .method("set24", &ARGB::set24)
      .method("get32", &ARGB::get32)
      .method("set32", &ARGB::set32)
      .method("copy", &ARGB::copy);
  c.staticField("BLACK", &ARGB::BLACK)
      .staticField("WHITE", &ARGB::WHITE)
      .staticField("RED", &ARGB::RED)
      .staticField("GREEN", &ARGB::GREEN)
      .staticField("BLUE", &ARGB::BLUE)
      .staticField("CYAN", &ARGB::CYAN)
      .staticField("MAGENTA", &ARGB::MAGENTA)
      .staticField("YELLOW", &ARGB::YELLOW);
  c.staticMethod("getA", &ARGB::getA)
      .staticMethod("getAf", &ARGB::getAf)
      .staticMethod("getR", &ARGB::getR)
      .staticMethod("getG", &ARGB::getG)
      .staticMethod("getB", &ARGB::getB)
      .staticMethod("getRf", &ARGB::getRf)
      .staticMethod("getGf", &ARGB::getGf)
      .staticMethod("getBf", &ARGB::getBf)
      .staticMethod("getRGB", &ARGB::getRGB)
      .staticMethod("setA", &ARGB::setA)
      .staticMethod("setAf", &ARGB::setAf)
      .staticMethod("setR", &ARGB::setR)
      .staticMethod("setRf", &ARGB::setRf)
      .staticMethod("setG", &ARGB::setG)
      .staticMethod("setGf", &ARGB::setGf)
      .staticMethod("setB", &ARGB::setB)
      .staticMethod("setBf", &ARGB::setBf)
      .staticMethod("setRGB", &ARGB::setRGB)
      .staticMethod("setARGBi", &ARGB::setARGBi)
      .staticMethod("setARGBf", &ARGB::setARGBf)
      .staticMethod("toARGB", &ARGB::toARGB);
}

void ARGB::set(double a_, double r_, double g_, double b_) {
  a = a_;
  r = r_;
  g = g_;
  b = b_;
}

void ARGB::lerp(const ARGBPtr& target, double t, const ARGBPtr& out) {
  if (!target || !out) rt::throwText("ARGB.lerp: target and out must not be null");
  // Read everything first: out may be this colour or the target.
  double na = (target->a - a) * t + a;
  double nr = (target->r - r) * t + r;
  double ng = (target->g - g) * t + g;
  double nb = (target->b - b) * t + b;
  out->set(na, nr, ng, nb);
}

// Each channel is turned into its byte form by toByte.
int32_t ARGB::getA8() const { return toByte(a); }
int32_t ARGB::getR8() const { return toByte(r); }
int32_t ARGB::getG8() const { return toByte(g); }
int32_t ARGB::getB8() const { return toByte(b); }

// Red, green and blue fill the low 24 bits; the alpha byte stays 0.
int32_t ARGB::get24() const { return s((u(getR8()) << 16) | (u(getG8()) << 8) | u(getB8())); }

// Only the low byte of each argument counts, so 0x1FF and 0xFF give the same channel; alpha is
// left as it was.
void ARGB::set24(int32_t r8, int32_t g8, int32_t b8) {
  r = toChannel(r8 & 0xFF);
  g = toChannel(g8 & 0xFF);
  b = toChannel(b8 & 0xFF);
}

int32_t ARGB::get32() const { return s((u(getA8()) << 24) | (u(getR8()) << 16) | (u(getG8()) << 8) | u(getB8())); }

// Sets alpha, then hands the colour bytes to set24.
void ARGB::set32(int32_t a8, int32_t r8, int32_t g8, int32_t b8) {
  a = toChannel(a8 & 0xFF);
  set24(r8, g8, b8);
}

// Fills an existing object and returns it so calls can chain; a null target throws.
ARGBPtr ARGB::copy(const ARGBPtr& to) const {
  if (!to) rt::throwText("ARGB.copy: target must not be null");
  to->set(a, r, g, b);
  return to;
}

// The top byte is alpha; a packed value with top byte 0x80 gives 128.
int32_t ARGB::getA(int32_t argb) { return s(u(argb) >> 24); }
double ARGB::getAf(int32_t argb) { return toChannel(getA(argb)); }
int32_t ARGB::getR(int32_t argb) { return RGB::getR(argb); }
int32_t ARGB::getG(int32_t argb) { return RGB::getG(argb); }
int32_t ARGB::getB(int32_t argb) { return RGB::getB(argb); }
double ARGB::getRf(int32_t argb) { return RGB::getRf(argb); }
double ARGB::getGf(int32_t argb) { return RGB::getGf(argb); }
double ARGB::getBf(int32_t argb) { return RGB::getBf(argb); }
// Keeps the low 24 bits, so alpha is dropped.
int32_t ARGB::getRGB(int32_t argb) { return s(u(argb) & 0xFFFFFFu); }

// Replaces the top byte and keeps the colour bits.
int32_t ARGB::setA(int32_t argb, int32_t a8) { return s((u(argb) & 0xFFFFFFu) | (u(a8) << 24)); }
// The fraction is clamped to a byte by toByteClamped before it is shifted into place.
int32_t ARGB::setAf(int32_t argb, double value) { return s((u(toByteClamped(value)) << 24) | (u(argb) & 0xFFFFFFu)); }
int32_t ARGB::setR(int32_t argb, int32_t r8) { return RGB::setR(argb, r8); }
int32_t ARGB::setRf(int32_t argb, double value) { return RGB::setRf(argb, value); }
// The mask keeps every byte except green.
int32_t ARGB::setG(int32_t argb, int32_t g8) { return s((u(argb) & 0xFFFF00FFu) | (u(g8) << 8)); }
// Clears the green byte, then ORs in the clamped fraction.
int32_t ARGB::setGf(int32_t argb, double value) { return s((u(toByteClamped(value)) << 8) | (u(argb) & ~0xFF00u)); }
int32_t ARGB::setB(int32_t argb, int32_t b8) { return s((u(argb) & 0xFFFFFF00u) | u(b8)); }
// Clears the low byte, then ORs in blue from the clamped fraction.
int32_t ARGB::setBf(int32_t argb, double value) { return s((u(argb) & ~0xFFu) | u(toByteClamped(value))); }

// Keeps only the alpha byte of argb and ORs in the three new colour bytes.
int32_t ARGB::setRGB(int32_t argb, int32_t r8, int32_t g8, int32_t b8) {
  return s((u(argb) & 0xFF000000u) | (u(r8) << 16) | (u(g8) << 8) | u(b8));
}

int32_t ARGB::setARGBi(int32_t a8, int32_t r8, int32_t g8, int32_t b8) {
  // Red, green and blue are cut to their low byte before they are shifted into place.
  return s((u(a8) << 24) | ((u(r8) & 0xFFu) << 16) | ((u(g8) & 0xFFu) << 8) | (u(b8) & 0xFFu));
}

// Each fraction is clamped to a byte by toByteClamped, then setARGBi packs the four bytes.
int32_t ARGB::setARGBf(double a, double r, double g, double b) {
  return setARGBi(toByteClamped(a), toByteClamped(r), toByteClamped(g), toByteClamped(b));
}

// Unpacks into a new object, each byte turned into a channel value by toChannel.
ARGBPtr ARGB::toARGB(int32_t argb) {
  return std::make_shared<ARGB>(toChannel(getA(argb)), toChannel(getR(argb)), toChannel(getG(argb)),
                                toChannel(getB(argb)));
}

}  // namespace com::quentyl::utils
