/*
 * Tests RGB: static readers and writers on colours packed into an int, an object of float channels
 * that converts to and from packed bytes, interpolation, copying and reflection by class name.
 * Packed writers mask to one byte and float writers clamp to 0 to 1 before rounding, while the
 * object's byte getters neither clamp nor mask.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/utils/RGB.h"
#include "runtime/ClassInfo.h"

using com::quentyl::utils::RGB;

namespace {
// One byte step of a float channel, so 128 * BYTE is the float for 0x80 and results compare
// exactly.
constexpr double BYTE = 0.00392156862745098;
}

TEST(RGB, PackedChannelReaders) {
  EXPECT_EQ(RGB::getR(0x123456), 0x12);
  EXPECT_EQ(RGB::getG(0x123456), 0x34);
  EXPECT_EQ(RGB::getB(0x123456), 0x56);
  EXPECT_EQ(RGB::getBf(0x0000FF), 1.0);
  EXPECT_EQ(RGB::getRf(0x800000), 128 * BYTE);
  // The bits above 0xFFFFFF take no part.
  EXPECT_EQ(RGB::getR(static_cast<int32_t>(0xAB123456u)), 0x12);
}

TEST(RGB, PackedChannelWritersMaskTheByte) {
  // Only the low byte of the new value is kept: 0x1AB writes AB, and -1 writes FF.
  EXPECT_EQ(RGB::setR(0x123456, 0x1AB), 0xAB3456);
  EXPECT_EQ(RGB::setG(0x123456, 0x1AB), 0x12AB56);
  EXPECT_EQ(RGB::setB(0, 0x1FF), 0xFF);
  EXPECT_EQ(RGB::setB(0x123456, -1), 0x1234FF);
  EXPECT_EQ(RGB::setRGBi(0x1FF, -1, 256), 0xFFFF00);
}

TEST(RGB, FloatWritersClampBeforeRounding) {
  struct Case {
    double value;
    int32_t red;
  } cases[] = {
      {0.5, 0x800000},  // 127.5 rounds to 128
      {2.0, 0xFF0000}, {-1, 0}, {NAN, 0}, {1.0, 0xFF0000}, {0.001, 0},
  };
  for (auto& c : cases) {
    // The expected value is given for red; shifting it right by 8 and by 16 moves the same byte
    // into green and blue.
    EXPECT_EQ(RGB::setRf(0, c.value), c.red) << c.value;
    EXPECT_EQ(RGB::setGf(0, c.value), c.red >> 8) << c.value;
    EXPECT_EQ(RGB::setBf(0, c.value), c.red >> 16) << c.value;
  }
  EXPECT_EQ(RGB::setRGBf(1, 0.5, 2), 0xFF80FF);
}

TEST(RGB, BytesFromChannelsAreNotClamped) {
  RGB c(0.5, 0, 1);
  EXPECT_EQ(c.get24(), 0x8000FF);
  c.r = 1.2;
  // 1.2 times 255 rounds to 306, above a byte.
  EXPECT_EQ(c.getR8(), 306);
  EXPECT_EQ(c.get24(), (306 << 16) | 0xFF);  // spills into bit 24
  c.set(-0.002, 0, 0);                       // -0.51 rounds to -1
  EXPECT_EQ(c.getR8(), -1);
  EXPECT_EQ(c.get24(), static_cast<int32_t>(0xFFFF0000u));
  // A shift past bit 31 drops the high bits instead of overflowing.
  c.set(1e6, 0, 0);
  EXPECT_EQ(c.get24(), static_cast<int32_t>(static_cast<uint32_t>(255000000) << 16));
}

TEST(RGB, Set24TakesTheLowByteOfEachArgument) {
  RGB c;
  // 0x1FF keeps FF, giving 1.0; 256 keeps 00, giving 0.
  c.set24(0x1FF, 256, 0x80);
  EXPECT_EQ(c.r, 1.0);
  EXPECT_EQ(c.g, 0.0);
  EXPECT_EQ(c.b, 128 * BYTE);
}

TEST(RGB, LerpWritesIntoOutEvenWhenItIsAnOperand) {
  auto a = std::make_shared<RGB>(0, 0.5, 1);
  auto b = std::make_shared<RGB>(1, 1, 0);
  auto out = std::make_shared<RGB>();
  a->lerp(b, out, 0);
  EXPECT_EQ(out->r, 0.0);
  EXPECT_EQ(out->g, 0.5);
  a->lerp(b, out, 1);
  EXPECT_EQ(out->b, 0.0);
  a->lerp(b, out, 2);  // extrapolates
  EXPECT_EQ(out->r, 2.0);
  EXPECT_EQ(out->b, -1.0);
  // Each channel is read before it is written: g is 0.5 + (1 - 0.5) * 0.5 = 0.75.
  a->lerp(b, b, 0.5);  // out is the target
  EXPECT_EQ(b->r, 0.5);
  EXPECT_EQ(b->g, 0.75);
  EXPECT_EQ(b->b, 0.5);
  EXPECT_THROW(a->lerp(nullptr, out, 0.5), rt::Error);
}

TEST(RGB, CopyReturnsTheTarget) {
  RGB c(0.1, 0.2, 0.3);
  auto to = std::make_shared<RGB>();
  EXPECT_EQ(c.copy(to), to);
  EXPECT_EQ(to->g, 0.2);
}

TEST(RGB, ReflectedByName) {
  auto obj = rt::registry::create("com.quentyl.utils.RGB");
  ASSERT_NE(obj, nullptr);
  obj->setField("r", rt::Value(1));
  obj->setField("b", rt::Value(0.5));
  // The int 1 in r reads as a full byte FF, and 0.5 in b rounds to 80.
  EXPECT_EQ(obj->call("get24").intValue(), 0xFF0080);
  obj->call("set24", 1, 2, 3);
  EXPECT_EQ(obj->getField("g").floatValue(), 2 * BYTE);
  const rt::ClassInfo& cls = obj->classInfo();
  EXPECT_EQ(cls.staticField("MAGENTA")->get().intValue(), 0xFF00FF);
  rt::Value args[] = {rt::Value(0), rt::Value(0.5)};
  EXPECT_EQ(cls.staticMethod("setRf")->invoke(args).intValue(), 0x800000);
}
