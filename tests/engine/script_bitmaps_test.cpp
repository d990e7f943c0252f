// Script statics on images: cutting, resizing, flipping, clearing, filling, masks,
// recolouring, pixels, the text form, drawing images and text onto images, screen
// captures, and what null images and rectangles off the image do. Operations that
// draw through a transform run on the real renderer; what the CPU pixels hold is what
// the texture shows.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FontFixture.h"
#include "engine/GameConfig.h"
#include "engine/behavior/Script.h"
#include "engine/models/Font.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "support/OffscreenStage.h"
#include "support/TraceCapture.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using platform::BitmapData;
using platform::BitmapDataPtr;
using platform::Rectangle;
using testing_support::OffscreenStage;

namespace {

// Each pixel a colour of its own: 0xFF000000 | x << 8 | y.
BitmapDataPtr numbered(int32_t w, int32_t h) {
  // The image is made transparent and every pixel is then overwritten as opaque. x fills bits 8 to
  // 15 and y bits 0 to 7, so pixels stay distinct while both are under 256.
  auto img = BitmapData::create(w, h, true, 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) img->setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x << 8 | y));
  return img;
}

class ScriptBitmaps : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives the operations that draw through the renderer a context to draw in.
    OffscreenStage::window();  // a GL context for the operations that draw
    // The override holds until TearDown clears it.
    com::quentyl::GameConfig::setOverride("antialias", false);
  }
  void TearDown() override {
    // SCALE and stage are statics, so they are reset for the next test.
    Engine::SCALE = 1;
    Engine::stage = nullptr;
    com::quentyl::GameConfig::clearOverrides();
  }
  // What the renderer shows of an image drawn at the stage's corner.
  uint32_t shown(const BitmapDataPtr& img, int32_t x, int32_t y) {
    // Each call makes a fresh stage, so earlier drawings do not show through.
    OffscreenStage s;
    s.stage().addChild(std::make_shared<platform::Bitmap>(img));
    s.render();
    // Only RGB is returned, which is why callers mask away the alpha of the pixel they compare
    // against.
    return s.rgb(x, y);
  }
};

}  // namespace

TEST_F(ScriptBitmaps, SubImagesAreScaledCopies) {
  // At a scale of 4, scene units are multiplied by 4: (10, 10, 5, 5) cuts pixels 40..59 into a 20
  // by 20 copy.
  Engine::SCALE = 4;
  auto src = numbered(100, 100);
  auto part = Script::getSubImage(src, 10, 10, 5, 5);
  ASSERT_EQ(part->width(), 20);
  ASSERT_EQ(part->height(), 20);
  EXPECT_EQ(part->getPixel32(0, 0), src->getPixel32(40, 40));
  EXPECT_EQ(part->getPixel32(19, 19), src->getPixel32(59, 59));

  // Columns past 99 are filled white.
  auto edge = Script::getSubImage(src, 20, 0, 10, 1);  // x 80..120 of a 100-wide image
  EXPECT_EQ(edge->getPixel32(19, 0), src->getPixel32(99, 0));
  EXPECT_EQ(edge->getPixel32(20, 0), 0xFFFFFFFFu);

  testing_support::TraceCapture traces;
  // These cases are a zero width, a start at x 100 (one past the edge), and a negative x; each
  // gives a 1 by 1 white image and a trace.
  for (auto [x, y, w, h] : {std::array{0, 0, 0, 5}, {25, 0, 5, 5}, {-1, 0, 5, 5}}) {
    auto white = Script::getSubImage(src, x, y, w, h);
    ASSERT_EQ(white->width(), 1);
    EXPECT_EQ(white->getPixel32(0, 0), 0xFFFFFFFFu);
  }
  EXPECT_EQ(Script::getSubImage(nullptr, 0, 0, 1, 1)->width(), 1);
  // There are four traces: three from the loop and one from the null source.
  EXPECT_EQ(traces.lines().size(), 4u);
}

TEST_F(ScriptBitmaps, ResizingDrawsAScaledCopy) {
  auto src = numbered(101, 10);
  // 101 times 0.5 gives a width of 50.
  auto half = Script::resizeImage(src, 0.5, 1, false);
  ASSERT_EQ(half->width(), 50);
  EXPECT_EQ(half->height(), 10);
  uint32_t sampled = half->getPixel32(10, 3);  // from source column 20 or 21
  EXPECT_TRUE(sampled == src->getPixel32(20, 3) || sampled == src->getPixel32(21, 3)) << std::hex << sampled;
  // With its default arguments, resizeImage makes an exact copy.
  auto same = Script::resizeImage(src);
  ASSERT_EQ(same->width(), 101);
  EXPECT_EQ(same->pixels(), src->pixels());
}

TEST_F(ScriptBitmaps, FlipsMirrorInPlace) {
  auto img = numbered(5, 3);
  auto before = img->pixels();
  Script::flipImageHorizontal(img);
  // Pixels are stored row by row, so the one at (0, 1) takes what stood at index 1*5+4, the far
  // end of the same row.
  EXPECT_EQ(img->getPixel32(0, 1), before[1 * 5 + 4]);
  Script::flipImageHorizontal(img);
  // Flipping twice restores the original.
  EXPECT_EQ(img->pixels(), before);
  Script::flipImageVertical(img);
  // The vertical flip moves row 2 to row 0.
  EXPECT_EQ(img->getPixel32(3, 0), before[2 * 5 + 3]);
  EXPECT_EQ(shown(img, 3, 0), before[2 * 5 + 3] & 0xFFFFFF);  // the texture follows
}

TEST_F(ScriptBitmaps, FillsMasksAndColourSwaps) {
  auto img = BitmapData::create(4, 4, true, 0x80FF0000);
  img->setPixel32(0, 0, 0xFFFF0000);
  // The swap matches only opaque pixels of the exact colour.
  Script::imageSwapColor(img, 0xFF0000, 0x00FF00);
  EXPECT_EQ(img->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(img->getPixel32(1, 1), 0x80FF0000u);  // not opaque: never matches

  auto opaqueMask = BitmapData::create(4, 4, true, 0xFF000000);
  auto kept = numbered(4, 4);
  auto keptBefore = kept->pixels();
  // A fully opaque mask keeps every pixel as it was.
  Script::retainImageUsingMask(kept, opaqueMask, 0, 0);
  EXPECT_EQ(kept->pixels(), keptBefore);
  // The same mask, when clearing, takes all alpha to 0.
  Script::clearImageUsingMask(kept, opaqueMask, 0, 0);
  for (uint32_t p : kept->pixels()) EXPECT_EQ(p >> 24, 0u);

  auto halfMask = BitmapData::create(2, 2, true, 0x80000000);
  auto partly = BitmapData::create(4, 4, true, 0xFF123456);
  Script::clearImageUsingMask(partly, halfMask, 1, 1);
  // A mask alpha of 0x80 leaves 0xFF minus 0x80, which is 0x7F, and the colour stays.
  EXPECT_EQ(partly->getPixel32(1, 1), 0x7F123456u);
  EXPECT_EQ(partly->getPixel32(0, 0), 0xFF123456u);
  Script::retainImageUsingMask(partly, halfMask, 2, 2);
  // Pixel (3, 3) lay outside the first mask and was still opaque, so keeping it through a 0x80
  // mask leaves an alpha of 0x80.
  EXPECT_EQ(partly->getPixel32(3, 3) >> 24, 0x80u);
  EXPECT_EQ(partly->getPixel32(3, 3) & 0xFFFFFF, 0x123456u);

  Script::fillImage(partly, 0x00AA00);
  // fillImage writes the colour as fully opaque.
  for (uint32_t p : partly->pixels()) EXPECT_EQ(p, 0xFF00AA00u);
  EXPECT_EQ(shown(partly, 2, 2), 0x00AA00u);
  // SCALE was reset to 1, so the cleared rectangle is pixels 1..2 in both directions.
  Script::clearImagePartially(partly, 1, 1, 2, 2);
  EXPECT_EQ(partly->getPixel32(2, 2), 0u);
  EXPECT_EQ(partly->getPixel32(3, 3), 0xFF00AA00u);
  Script::clearImage(partly);
  EXPECT_EQ(partly->getPixel32(3, 3), 0u);
}

TEST_F(ScriptBitmaps, PixelsCoverTheSceneBlock) {
  Engine::SCALE = 4;
  auto img = BitmapData::create(16, 16, true, 0x80000000);
  Script::imageSetPixel(img, 1, 2, 0xFF8800);
  // At a scale of 4, point (1, 2) covers pixels 4..7 across and 8..11 down, and each keeps its own
  // alpha.
  EXPECT_EQ(img->getPixel32(4, 8), 0x80FF8800u);  // the alpha stays
  EXPECT_EQ(img->getPixel32(7, 11), 0x80FF8800u);
  EXPECT_EQ(img->getPixel32(8, 8), 0x80000000u);
  // Reading back gives the colour without alpha; a null image gives 0.
  EXPECT_EQ(Script::imageGetPixel(img, 1, 2), 0xFF8800);
  EXPECT_EQ(Script::imageGetPixel(nullptr, 1, 2), 0);
  Engine::SCALE = 1.5;
  Script::imageSetPixel(img, 3, 3, 0x0000FF);  // pixels 4..5 from 4.5 to 6
  EXPECT_EQ(img->getPixel32(4, 4) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(img->getPixel32(5, 5) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(img->getPixel32(6, 6) & 0xFFFFFF, 0u);
}

TEST_F(ScriptBitmaps, TextFormRoundTrips) {
  auto black = BitmapData::create(1, 1, true, 0xFF000000);
  // The text form is the width, the height and the pixel bytes, separated by semicolons.
  EXPECT_EQ(Script::imageToText(black), "1;1;/wAAAA==");
  auto back = Script::imageFromText("1;1;/wAAAA==");
  ASSERT_EQ(back->width(), 1);
  EXPECT_EQ(back->getPixel32(0, 0), 0xFF000000u);
  auto img = numbered(7, 3);
  EXPECT_EQ(Script::imageFromText(Script::imageToText(img))->pixels(), img->pixels());
  // Text with too few bytes fills only the first pixels.
  auto shortBytes = Script::imageFromText("2;2;/wAAAA==");  // one pixel's bytes: the rest stay clear
  EXPECT_EQ(shortBytes->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(shortBytes->getPixel32(1, 1), 0u);
  // Text that cannot be read gives an empty image.
  EXPECT_EQ(Script::imageFromText("x")->width(), 0);
  testing_support::TraceCapture traces;
  // An oversized image gives null, and the trace is captured.
  EXPECT_EQ(Script::imageFromText("100000;100000;"), nullptr);
}

TEST_F(ScriptBitmaps, DrawingImagesAndTextOntoImages) {
  Engine::SCALE = 2;
  auto dest = BitmapData::create(20, 20, true, 0xFF000000);
  auto src = BitmapData::create(4, 4, true, 0x80FFFFFF);
  // At a scale of 2, the source goes to (2, 2), and its half white over black gives about 0x80 per
  // channel.
  Script::drawImageOnImage(src, dest, 1, 1, rt::Value("normal"));  // composited at (2, 2)
  EXPECT_NEAR(static_cast<int>(dest->getPixel32(3, 3) & 0xFF), 0x80, 1);
  EXPECT_EQ(dest->getPixel32(1, 1), 0xFF000000u);
  auto red = BitmapData::create(4, 4, true, 0xFFFF0000);
  // (5, 5) becomes (10, 10), so the 4 by 4 block covers (11, 11).
  Script::drawImageOnImage(red, dest, 5, 5, rt::Value("add"));  // through the renderer
  EXPECT_EQ(dest->getPixel32(11, 11), 0xFFFF0000u);
  EXPECT_EQ(shown(dest, 11, 11), 0xFF0000u);

  auto font = std::make_shared<com::quentyl::models::Font>();
  font->font = engine_testing::sampleFont();
  auto canvas = BitmapData::create(40, 20, true, 0);
  // At a scale of 2, (3, 2) puts the first glyph at (6, 4).
  Script::drawTextOnImage(canvas, "AB", 3, 2, font);  // glyphs in their colours from (6, 4)
  EXPECT_EQ(canvas->getPixel32(6, 4), 0xFFFF0000u);
  EXPECT_EQ(canvas->getPixel32(5, 4), 0u);
  EXPECT_EQ(canvas->getPixel32(11, 9), 0xFF00FF00u);
  // The font's flag is back to false after drawing.
  EXPECT_FALSE(com::quentyl::graphics::fonts::BitmapFont::skipFlags);
}

TEST_F(ScriptBitmaps, AScreenshotHoldsWhatWasDrawn) {
  OffscreenStage s;
  auto shape = std::make_shared<platform::Shape>();
  shape->graphics().beginFill(0x3366CC);
  shape->graphics().drawRect(10, 20, 30, 40);
  shape->graphics().endFill();
  s.stage().addChild(shape);
  s.stage().addChild(std::make_shared<platform::Bitmap>(numbered(8, 8)));
  s.render();
  // captureScreenshot reads from Engine::stage, which TearDown resets.
  Engine::stage = s.stagePtr();
  auto shot = Script::captureScreenshot();
  ASSERT_EQ(shot->width(), OffscreenStage::kWidth);
  ASSERT_EQ(shot->height(), OffscreenStage::kHeight);
  // (15, 25) and (39, 59) lie in the rectangle; (3, 5) and (7, 7) lie in the 8 by 8 bitmap at the
  // corner.
  for (auto [x, y] : {std::pair{15, 25}, {39, 59}, {3, 5}, {7, 7}})
    EXPECT_EQ(shot->getPixel(x, y), s.rgb(x, y)) << x << ", " << y;
  EXPECT_EQ(shot->getPixel32(100, 100), 0xFFFFFFFFu);  // nothing drawn there: the white fill
}

TEST_F(ScriptBitmaps, NoImageOrARectangleOffTheImageTracesAndChangesNothing) {
  testing_support::TraceCapture traces;
  BitmapDataPtr none;
  Script::clearImage(none);
  Script::fillImage(none, 1);
  Script::imageSetPixel(none, 0, 0, 1);
  Script::imageSwapColor(none, 1, 2);
  Script::drawImageOnImage(none, BitmapData::create(2, 2), 0, 0);
  Script::drawTextOnImage(none, "A", 0, 0, nullptr);
  Script::flipImageVertical(none);
  EXPECT_EQ(Script::resizeImage(none), nullptr);
  EXPECT_EQ(Script::imageToText(none), "");
  EXPECT_EQ(Script::getImageForActor(nullptr), nullptr);
  // Each of the ten calls above writes exactly one trace.
  EXPECT_EQ(traces.lines().size(), 10u);
  EXPECT_TRUE(traces.contains("clearImage: no image"));

  traces.clear();
  auto img = BitmapData::create(4, 4, true, 0xFF112233);
  // x 4 starts at the edge of a 4-wide image.
  Script::clearImagePartially(img, 4, 0, 2, 2);
  Script::imageSetPixel(img, -1, 0, 0);
  EXPECT_EQ(Script::imageGetPixel(img, 9, 9), 0);
  // None of the three calls changed a pixel.
  for (uint32_t p : img->pixels()) EXPECT_EQ(p, 0xFF112233u);
  EXPECT_EQ(traces.lines().size(), 3u);
  EXPECT_TRUE(traces.contains("clearImagePartially: (4, 0, 2, 2) lies outside the image of 4 by 4"));
}
