/*
 * Tests the ARGB colour helpers. Static readers and writers work on colours packed into an int32_t
 * with alpha in the top byte. An ARGB object holds float channels, where a channel byte of 255
 * reads as 1.0, and can be built from a packed colour and packed back. Also covered are lerp,
 * copy, and creating the class by name through the runtime registry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/ARGB.h"
#include "runtime/ClassInfo.h"

using com::quentyl::utils::ARGB;

namespace {
// One step of an 8-bit channel as a float: a channel byte of 0x80 is expected to read as 128 *
// BYTE.
constexpr double BYTE = 0.00392156862745098;
// Turns unsigned hex literals into the signed int32_t that packed colours use.
int32_t s(uint32_t v) { return static_cast<int32_t>(v); }
}  // namespace

// 0xFF000000 is negative as an int32_t, yet its alpha should read as 255, not as a sign-extended
// value.
TEST(ARGB, AlphaReadsWithoutSignExtension) {
  EXPECT_EQ(ARGB::getA(s(0xFF000000u)), 255);
  EXPECT_EQ(ARGB::getAf(s(0xFF000000u)), 1.0);
  EXPECT_EQ(ARGB::getA(s(0x80123456u)), 0x80);
  EXPECT_EQ(ARGB::getRGB(s(0xFF123456u)), 0x123456);
  EXPECT_EQ(ARGB::getG(s(0xFF123456u)), 0x34);
}

// For example, setBf(0x100, 2.0) adds 0xFF to the blue byte and gives 0x1FF. setARGBi with an
// alpha of -1 keeps only the low byte, 0xFF. setARGBf with a NaN blue writes a blue of 0.
TEST(ARGB, PackedWritersMaskOnlyWhereTheyShould) {
  struct Case {
    int32_t got, expected;
  } cases[] = {
      {ARGB::setB(0, 0x1FF), 0x1FF},     // not masked, unlike RGB.setB
      {ARGB::setG(0, 0x1FF), 0x1FF00},   // not masked
      {ARGB::setR(0, 0x1FF), 0xFF0000},  // masked
      {ARGB::setA(0x123456, 0x80), s(0x80123456u)},
      {ARGB::setA(0x11123456, 0x1FF), s(0xFF123456u)},  // bits leaving the word are dropped
      {ARGB::setAf(0x123456, 1.0), s(0xFF123456u)},
      {ARGB::setGf(s(0xFFFFFFFFu), 0), s(0xFFFF00FFu)},
      {ARGB::setBf(0x100, 2.0), 0x1FF},
      {ARGB::setRGB(s(0xFF000000u), 1, 2, 3), s(0xFF010203u)},
      {ARGB::setRGB(0, 0x100, 0, 0), 0x1000000},  // channels not masked
      {ARGB::setARGBi(0x80, 0x1FF, 2, 3), s(0x80FF0203u)},
      {ARGB::setARGBi(-1, 0, 0, 0), s(0xFF000000u)},
      {ARGB::setARGBf(1, 1, 0, NAN), s(0xFFFF0000u)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// An alpha byte of 0x80 becomes 128/255, about 0.50196, and packs back to exactly 0x80.
TEST(ARGB, ToARGBAndBackRoundTrips) {
  auto c = ARGB::toARGB(s(0x80FF0000u));
  EXPECT_NEAR(c->a, 0.50196, 1e-5);
  EXPECT_EQ(c->r, 1.0);
  EXPECT_EQ(c->g, 0.0);
  EXPECT_EQ(c->b, 0.0);
  EXPECT_EQ(c->get32(), s(0x80FF0000u));
  EXPECT_EQ(c->get24(), 0xFF0000);  // alpha left out
  EXPECT_EQ(c->getA8(), 128);
}

// Arguments run a, r, g, b. Only the low byte of each is kept, so 0x1FF gives an alpha of 1.0 and
// 0x180 gives 128 * BYTE.
TEST(ARGB, SettersUseLowBytes) {
  ARGB c;
  c.set32(0x1FF, 0x180, 0, 0x10);
  EXPECT_EQ(c.a, 1.0);
  EXPECT_EQ(c.r, 128 * BYTE);
  EXPECT_EQ(c.b, 16 * BYTE);
  c.set24(0, 0, 0);
  EXPECT_EQ(c.a, 1.0);  // alpha unchanged
  EXPECT_EQ(c.get32(), s(0xFF000000u));
}

// Each channel becomes this + (other - this) * factor; red goes from 0 to 0.5 at factor 0.5,
// giving 0.25. The output may be this colour itself, and copy returns the object it copied into.
TEST(ARGB, LerpTakesTheFactorBeforeTheOutput) {
  auto a = std::make_shared<ARGB>(0, 0, 0, 0);
  auto b = std::make_shared<ARGB>(1, 0.5, 1, 2);
  auto out = std::make_shared<ARGB>();
  a->lerp(b, 0.5, out);
  EXPECT_EQ(out->a, 0.5);
  EXPECT_EQ(out->r, 0.25);
  EXPECT_EQ(out->b, 1.0);
  a->lerp(b, 1, a);  // out is this colour
  EXPECT_EQ(a->g, 1.0);
  auto to = std::make_shared<ARGB>();
  EXPECT_EQ(a->copy(to), to);
  EXPECT_EQ(to->b, 2.0);
}

// WHITE is expected to be -1, that is, every bit of the packed int set.
TEST(ARGB, ReflectedByName) {
  auto obj = rt::registry::create("com.quentyl.utils.ARGB");
  ASSERT_NE(obj, nullptr);
  obj->call("set", 1, 0, 0, 1);
  EXPECT_EQ(obj->call("get32").intValue(), s(0xFF0000FFu));
  const rt::ClassInfo& cls = obj->classInfo();
  EXPECT_EQ(cls.staticField("WHITE")->get().intValue(), -1);
  rt::Value args[] = {rt::Value(s(0x80FF0000u))};
  auto made = cls.staticMethod("toARGB")->invoke(args).as<ARGB>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->r, 1.0);
}
