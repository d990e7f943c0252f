// Fixed-cell fonts: the cells of a character set in the picture, single-line and
// aligned multi-line text images, blanks, missing glyphs, single glyphs, and text too
// large for an image.

#include <gtest/gtest.h>

#include "engine/graphics/BitmapFont.h"
#include "platform/assets/Assets.h"
#include "support/MemoryAssets.h"
#include "support/TraceCapture.h"

using com::quentyl::graphics::BitmapFont;

namespace {

// A picture of 8-pixel cells, four to a row: "ABCD" then "EFGH", cell i filled with
// 0xFF0000 + i + 1.
class FixedCellFont : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = std::make_shared<testing_support::MemoryLibrary>();
    auto img = platform::BitmapData::create(32, 16, true, 0);
    for (int i = 0; i < 8; ++i)
      img->fillRect(platform::Rectangle((i % 4) * 8, (i / 4) * 8, 8, 8), 0xFFFF0000u + static_cast<uint32_t>(i + 1));
    auto png = img->toPng();
    lib->files["font.png"] = std::string(png.begin(), png.end());
    platform::Assets::registerLibrary("default", lib);
  }
  void TearDown() override { platform::Assets::unregisterLibrary("default"); }

  std::shared_ptr<BitmapFont> font() { return std::make_shared<BitmapFont>("font.png", 8, 8, "ABCDEFGH", 4); }
  // The glyph number drawn at a pixel of the object's image (0 for none).
  static int glyphAt(const BitmapFont& f, int x, int y) {
    uint32_t p = f.bitmapData()->getPixel32(x, y);
    return p >> 24 ? static_cast<int>(p & 0xFF) : 0;
  }
  std::shared_ptr<testing_support::MemoryLibrary> lib;
};

}  // namespace

TEST_F(FixedCellFont, LaysTheCharacterSetOutRowByRow) {
  auto f = std::make_shared<BitmapFont>("font.png", 10, 10, "ABCD", 3, 2, 2, 1, 1);
  ASSERT_NE(f->grabData['D'], nullptr);
  EXPECT_EQ(f->grabData['D']->x, 1);
  EXPECT_EQ(f->grabData['D']->y, 13);
  EXPECT_EQ(f->grabData['B']->x, 13);
  EXPECT_EQ(f->grabData.size(), size_t{'D' + 1});  // no code beyond the set's last
}

TEST_F(FixedCellFont, ASingleLineTakesACellPerCharacter) {
  auto f = font();
  f->setText("abc", false, 2);
  EXPECT_EQ(f->get_text(), "ABC");  // upper-cased by default
  ASSERT_EQ(f->bitmapData()->width(), 30);
  EXPECT_EQ(f->bitmapData()->height(), 8);
  EXPECT_EQ(glyphAt(*f, 20, 0), 3);
  EXPECT_EQ(glyphAt(*f, 18, 0), 0);  // the spacing stays clear

  f->setText("a b", false, 0, 0, BitmapFont::ALIGN_LEFT, true);
  EXPECT_EQ(f->get_text(), "a b");
  f->set_text("A BZH");  // a blank advances; Z has no glyph and does not
  ASSERT_EQ(f->bitmapData()->width(), 40);
  EXPECT_EQ(glyphAt(*f, 8, 4), 0);
  EXPECT_EQ(glyphAt(*f, 16, 4), 2);
  EXPECT_EQ(glyphAt(*f, 24, 4), 8);
  EXPECT_EQ(glyphAt(*f, 32, 4), 0);

  f->set_text("");
  EXPECT_EQ(f->bitmapData()->width(), 0);
  EXPECT_EQ(f->getLongestLine(), 0);
}

TEST_F(FixedCellFont, LinesAlignWithinTheLongest) {
  struct Case {
    const std::string& align;
    int firstLineX;
  } cases[] = {{BitmapFont::ALIGN_RIGHT, 16}, {BitmapFont::ALIGN_CENTER, 8}, {BitmapFont::ALIGN_LEFT, 0}};
  for (auto& c : cases) {
    auto f = font();
    f->setText("AB\nABCD", true, 0, 0, c.align);
    ASSERT_EQ(f->bitmapData()->width(), 32);
    ASSERT_EQ(f->bitmapData()->height(), 16);
    EXPECT_EQ(glyphAt(*f, c.firstLineX, 0), 1) << c.align;
    EXPECT_EQ(glyphAt(*f, 0, 8), 1) << c.align;
  }
  auto f = font();
  f->setText("A\nB", true, 0, 4);
  EXPECT_EQ(f->bitmapData()->height(), 20);
  EXPECT_EQ(glyphAt(*f, 0, 12), 2);
  EXPECT_EQ(f->removeUnsupportedCharacters(false), "A\nB");
  f->setText("A?\nB", true);
  EXPECT_EQ(f->removeUnsupportedCharacters(), "AB");
}

TEST_F(FixedCellFont, SingleGlyphsAreImagesOfTheirOwn) {
  auto f = font();
  auto g = f->getCharacter("G");
  ASSERT_EQ(g->bitmapData()->width(), 8);
  EXPECT_EQ(g->bitmapData()->getPixel32(3, 3), 0xFFFF0007u);
  auto blank = f->getCharacter(" ");
  EXPECT_EQ(blank->bitmapData()->getPixel32(3, 3) >> 24, 0u);
}

TEST_F(FixedCellFont, AMissingPictureOrAHugeTextDrawsNothing) {
  testing_support::TraceCapture traces;
  BitmapFont missing("none.png", 8, 8, "AB", 2);
  missing.set_text("AB");
  EXPECT_EQ(missing.bitmapData()->width(), 16);
  EXPECT_EQ(missing.bitmapData()->getPixel32(0, 0) >> 24, 0u);

  auto f = std::make_shared<BitmapFont>("font.png", 1 << 20, 1 << 20, "A", 1);
  f->set_text("AAAA");
  EXPECT_EQ(f->bitmapData()->width(), 0);
  EXPECT_TRUE(
      traces.contains("BitmapFont: a text image of 4194304 by 1048576 pixels is too large; the text shows nothing"));
}
