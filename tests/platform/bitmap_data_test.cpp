/*
 * Checks BitmapData on bitmaps of a few pixels, where each result can be compared as an exact
 * 32-bit alpha-red-green-blue word. The tests cover creation and single pixels, clipping in the
 * region operations, blending through copies and alpha bitmaps, channel and threshold tests, and
 * PNG encoding. Every test builds its own bitmaps, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

using namespace platform;

TEST(BitmapData, CreationFillsAndOpaqueBitmapsKeepFullAlpha) {
  // With no fill given, a bitmap is white and fully opaque.
  BitmapData white(3, 2);
  EXPECT_EQ(white.getPixel32(2, 1), 0xFFFFFFFFu);
  // A bitmap without transparency forces alpha to FF on creation and on every write, whatever
  // alpha the colour carries.
  BitmapData opaque(2, 2, false, 0x00123456);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
  opaque.setPixel32(1, 1, 0x10ABCDEF);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFABCDEFu);
  BitmapData clear(2, 2, true, 0);
  clear.setPixel32(0, 0, 0x80FF0000);
  EXPECT_EQ(clear.getPixel32(0, 0), 0x80FF0000u);  // kept unpremultiplied, exactly
  clear.setPixel(0, 0, 0x00FF00);                  // keeps alpha
  EXPECT_EQ(clear.getPixel32(0, 0), 0x8000FF00u);
  EXPECT_EQ(clear.getPixel(0, 0), 0x00FF00u);
  EXPECT_EQ(clear.getPixel32(-1, 0), 0u);  // outside
  clear.setPixel32(5, 5, 0xFFFFFFFF);      // ignored
}

TEST(BitmapData, PixelBytesAreAlphaRedGreenBlueAndClipped) {
  BitmapData b(4, 4, true, 0);
  b.setPixel32(3, 3, 0x11223344);
  // The 10 by 10 rectangle at (2,2) is cut to the 2 by 2 corner: 4 pixels of 4 bytes each, 16
  // bytes, with pixel (3,3) last in row order.
  auto bytes = b.getPixels(Rectangle(2, 2, 10, 10));  // clipped to 2 by 2
  ASSERT_EQ(bytes.size(), 16u);
  EXPECT_EQ((std::vector<uint8_t>(bytes.end() - 4, bytes.end())), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
  // Written row by row until the bytes run out.
  std::vector<uint8_t> in = {0xFF, 1, 2, 3, 0xFF, 4, 5, 6, 0xFF, 7, 8, 9, 0xFF};
  // 13 bytes hold three whole pixels and one spare byte, so (0,0), (1,0) and (0,1) are written and
  // (1,1) keeps its 0.
  EXPECT_EQ(b.setPixels(Rectangle(0, 0, 2, 2), in), 3u);
  EXPECT_EQ(b.getPixel32(1, 0), 0xFF040506u);
  EXPECT_EQ(b.getPixel32(0, 1), 0xFF070809u);
  EXPECT_EQ(b.getPixel32(1, 1), 0u);
}

TEST(BitmapData, CopyPixelsReplacesOrMergesAndClips) {
  BitmapData src(2, 2, true, 0x80FF0000);
  BitmapData dst(3, 3, true, 0xFF0000FF);
  dst.copyPixels(src, Rectangle(0, 0, 2, 2), Point(2, 2));  // only (2,2) fits
  EXPECT_EQ(dst.getPixel32(2, 2), 0x80FF0000u);
  EXPECT_EQ(dst.getPixel32(1, 1), 0xFF0000FFu);
  dst.copyPixels(src, Rectangle(-1, -1, 2, 2), Point(0, 0), nullptr, nullptr, true);  // source clipped: lands at (1,1)
  EXPECT_EQ(dst.getPixel32(0, 0), 0xFF0000FFu);
  // Half red over opaque blue.
  uint32_t merged = dst.getPixel32(1, 1);
  // Red at alpha 0x80 over opaque blue gives full alpha and about half of each colour; 128 and 127
  // allow one step of rounding.
  EXPECT_EQ(merged >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>((merged >> 16) & 255), 128, 1);
  EXPECT_NEAR(static_cast<int>(merged & 255), 127, 1);
  // Overlapping copy within one bitmap reads the old pixels.
  BitmapData row(4, 1, true, 0);
  for (int i = 0; i < 4; ++i) row.setPixel32(i, 0, 0xFF000000u | static_cast<uint32_t>(i));
  // Three pixels are copied one place right; reading pixels already written would spread 0 along
  // the row, while reading the old ones gives 0, 0, 1, 2.
  row.copyPixels(row, Rectangle(0, 0, 3, 1), Point(1, 0));
  EXPECT_EQ(row.getPixel32(3, 0), 0xFF000002u);
  EXPECT_EQ(row.getPixel32(1, 0), 0xFF000000u);
}

TEST(BitmapData, CopyPixelsThroughAnAlphaBitmap) {
  BitmapData src(2, 1, true, 0xFFFFFFFF);
  BitmapData mask(3, 1, true, 0);
  mask.setPixel32(2, 0, 0x80000000);
  BitmapData dst(2, 1, true, 0);
  Point at(1, 0);
  // The alpha bitmap is read from the given point, so source pixel x takes the alpha at x+1: pixel
  // 0 gets mask(1), which is 0, and pixel 1 gets mask(2), which is 0x80.
  dst.copyPixels(src, Rectangle(0, 0, 2, 1), Point(0, 0), &mask, &at);
  EXPECT_EQ(dst.getPixel32(0, 0) >> 24, 0u);
  EXPECT_EQ(dst.getPixel32(1, 0) >> 24, 0x80u);
}

TEST(BitmapData, FillRectClipsToTheImage) {
  BitmapData b(4, 4, true, 0);
  // x from -2 with width 4 covers columns 0 and 1; y from 2 with height 10 covers rows 2 and 3.
  b.fillRect(Rectangle(-2, 2, 4, 10), 0xFF00FF00);
  EXPECT_EQ(b.getPixel32(1, 3), 0xFF00FF00u);
  EXPECT_EQ(b.getPixel32(2, 3), 0u);
  EXPECT_EQ(b.getPixel32(1, 1), 0u);
}

TEST(BitmapData, ThresholdTestsUnderTheMask) {
  BitmapData src(3, 1, true, 0);
  src.setPixel32(0, 0, 0xFF112233);
  src.setPixel32(1, 0, 0x00112233);
  src.setPixel32(2, 0, 0xFF445566);
  struct Case {
    const char* op;
    uint32_t threshold, mask;
    bool copySource;
    uint32_t expected[3];
    uint32_t count;
  } cases[] = {
      // Masked to RGB: both 0x112233 pixels match whatever their alpha.
      {"==", 0x00112233, 0x00FFFFFF, false, {0xFFABCDEF, 0xFFABCDEF, 0x01010101}, 2},
      // Full word: only the opaque one.
      {"==", 0xFF112233, 0xFFFFFFFF, true, {0xFFABCDEF, 0x00112233, 0xFF445566}, 1},
      {"!=", 0xFF112233, 0xFFFFFFFF, false, {0x01010101, 0xFFABCDEF, 0xFFABCDEF}, 2},
      {">", 0x00300000, 0x00FF0000, false, {0x01010101, 0x01010101, 0xFFABCDEF}, 1},
      {"bogus", 0, 0xFFFFFFFF, false, {0x01010101, 0x01010101, 0x01010101}, 0},
  };
  for (auto& c : cases) {
    BitmapData dst(3, 1, true, 0x01010101);
    // Pixels that pass the test become 0xFFABCDEF; the others keep the 0x01010101 fill, or take
    // the source pixel when copySource is true, and an unknown operation passes nothing.
    uint32_t n = dst.threshold(src, src.rect(), Point(0, 0), c.op, c.threshold, 0xFFABCDEF, c.mask, c.copySource);
    EXPECT_EQ(n, c.count) << c.op;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst.getPixel32(i, 0), c.expected[i]) << c.op << " pixel " << i;
  }
}

TEST(BitmapData, CopyChannelMovesOneChannel) {
  BitmapData src(1, 1, true, 0x40C08020);
  BitmapData dst(1, 1, true, 0xFF000000);
  // Source alpha 0x40 goes to red, then source green 0x80 goes to alpha; a bitmap without
  // transparency ignores writes to alpha.
  dst.copyChannel(src, src.rect(), Point(0, 0), CHANNEL_ALPHA, CHANNEL_RED);
  EXPECT_EQ(dst.getPixel32(0, 0), 0xFF400000u);
  dst.copyChannel(src, src.rect(), Point(0, 0), CHANNEL_GREEN, CHANNEL_ALPHA);
  EXPECT_EQ(dst.getPixel32(0, 0), 0x80400000u);
  BitmapData opaque(1, 1, false, 0);
  opaque.copyChannel(src, src.rect(), Point(0, 0), CHANNEL_RED, CHANNEL_ALPHA);  // no alpha to write
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000000u);
}

TEST(BitmapData, CloneIsIndependentAndDisposeEmpties) {
  auto a = BitmapData::create(2, 2, true, 0xFF000000);
  auto b = a->clone();
  b->setPixel32(0, 0, 0xFFFFFFFF);
  EXPECT_EQ(a->getPixel32(0, 0), 0xFF000000u);
  // Dispose leaves a zero-width bitmap whose reads give 0, while the clone already holds its own
  // pixels.
  a->dispose();
  EXPECT_EQ(a->width(), 0);
  EXPECT_EQ(a->getPixel32(0, 0), 0u);
}

TEST(BitmapData, ColorTransformOfARegion) {
  BitmapData b(2, 1, true, 0xFF808080);
  // Multipliers 0.5, 1, 2 and 0.5 with 10 added to red: red 0x80 becomes 64 + 10 = 74 = 0x4A,
  // green stays 0x80, blue 256 is held at 0xFF, and alpha 0xFF halves to 0x80; pixel (0,0) is
  // outside the region.
  b.colorTransform(Rectangle(1, 0, 1, 1), ColorTransform(0.5, 1, 2, 0.5, 10, 0, 0, 0));
  EXPECT_EQ(b.getPixel32(0, 0), 0xFF808080u);
  EXPECT_EQ(b.getPixel32(1, 0), 0x804A80FFu);
}

TEST(BitmapData, PngRoundTripAndBadBytes) {
  BitmapData b(3, 2, true, 0);
  b.setPixel32(0, 0, 0xFFFF0000);
  b.setPixel32(2, 1, 0x80123456);
  auto png = b.toPng();
  ASSERT_GT(png.size(), 8u);
  auto back = BitmapData::fromPng(png.data(), png.size());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  // The pixels compare equal, the half-transparent one included, so alpha and colour survive
  // encoding exactly.
  EXPECT_EQ(back->pixels(), b.pixels());
  const uint8_t junk[] = {1, 2, 3, 4};
  // Arbitrary bytes and a null pointer of length 0 both give null rather than throwing.
  EXPECT_FALSE(BitmapData::fromPng(junk, sizeof junk));
  EXPECT_FALSE(BitmapData::fromPng(nullptr, 0));
}
