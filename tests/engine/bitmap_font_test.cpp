// Bitmap fonts: reading AngelCode descriptions (advances, offsets, the line height,
// hostile numbers), pixelizer images, the tile records of a line, measuring with
// letter spacing and escapes, the registry, and a line drawn on the real renderer.

#include <gtest/gtest.h>

#include <climits>

#include "engine/FontFixture.h"
#include "engine/GameConfig.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "platform/display/Shape.h"
#include "support/OffscreenStage.h"
#include "support/TraceCapture.h"

using com::quentyl::graphics::fonts::BitmapFont;
using engine_testing::fntText;
using engine_testing::GlyphRecord;
using engine_testing::sampleFont;
using engine_testing::sampleFontImage;

namespace {

std::shared_ptr<BitmapFont> fontOf(const std::string& fnt, platform::BitmapDataPtr image = sampleFontImage()) {
  auto font = std::make_shared<BitmapFont>();
  font->loadAngelCode(image, platform::XmlDocument::parse(fnt, "t.fnt").root(), "t.fnt");
  return font;
}

std::vector<double> records(BitmapFont& font, std::string_view text, int32_t spacing = 0, double scale = 1,
                            bool useColor = true) {
  std::vector<double> d;
  font.render(d, text, 0x336699, 0.5, 10, 20, spacing, scale, 0, useColor);
  return d;
}

}  // namespace

TEST(BitmapFont, ReadsGlyphsAsTheDescriptionGivesThem) {
  auto font = fontOf(fntText({{'A', 0, 0, 4, 6, 3, 2, 2},     // advance below the width
                              {'B', 5, 0, 3, 6, 1, 0, 4},     // offsets kept
                              {' ', 0, 0, 0, 0, 0, 9, 3}}));  // space: y offset 1
  auto* a = font->glyph('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->xadvance, 4);
  EXPECT_EQ(a->xoffset, 0);
  EXPECT_EQ(a->yoffset, 2);
  EXPECT_EQ(font->glyph('B')->xoffset, 1);
  EXPECT_EQ(font->glyph(' ')->yoffset, 1);
  EXPECT_EQ(font->glyph(' ')->tileID, 2);
  EXPECT_EQ(font->getFontHeight(), 8);  // A: 6 + 2, not the file's line height
  EXPECT_EQ(font->get_numLetters(), 3);
  EXPECT_TRUE(font->containsCharacter("B"));
  EXPECT_FALSE(font->containsCharacter("Z"));
}

TEST(BitmapFont, DocumentsWithoutGlyphsGiveAnEmptyFont) {
  for (const char* fnt : {"<font><info/></font>", "<other><chars><char id=\"65\"/></chars></other>"}) {
    auto font = fontOf(fnt);
    EXPECT_EQ(font->get_numLetters(), 0) << fnt;
    EXPECT_NE(font->tileSheet(), nullptr) << fnt;
    EXPECT_EQ(font->getTextWidth("AB", 2), 0) << fnt;
  }
  BitmapFont noImage;
  noImage.loadAngelCode(nullptr, platform::XmlDocument::parse(fntText({{'A', 0, 0, 4, 6, 0, 0, 5}})).root());
  EXPECT_EQ(noImage.glyph('A'), nullptr);
}

TEST(BitmapFont, HostileNumbersSaturateAndRectanglesAreCutToTheImage) {
  testing_support::TraceCapture traces;
  auto font = fontOf(
      R"(<font><chars>
        <char id="65" x="0" y="0" width="4" height="2147483647" yoffset="2147483647" xadvance="99999999999"/>
        <char id="66" x="-5" y="-5" width="-3" height="4" xadvance="1"/>
        <char id="0x7FFFFFFFF" x="30" width="10" height="1"/>
      </chars></font>)");
  auto* a = font->glyph('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->xadvance, INT_MAX);
  EXPECT_EQ(font->getFontHeight(), INT_MAX);
  auto* tileA = font->tileSheet()->tile(a->tileID);
  EXPECT_EQ(tileA->rect.height, 8);  // the image's height
  auto* tileB = font->tileSheet()->tile(font->glyph('B')->tileID);
  EXPECT_EQ(tileB->rect.x, 0);
  EXPECT_EQ(tileB->rect.width, 0);
  ASSERT_NE(font->glyph(INT_MAX), nullptr);
  EXPECT_EQ(font->tileSheet()->tile(font->glyph(INT_MAX)->tileID)->rect.width, 2);
  EXPECT_GT(font->getTextWidth("AAAA"), 0);  // saturates, does not wrap
  EXPECT_TRUE(
      traces.contains("Font file t.fnt: xadvance \"99999999999\" is beyond the integer range and stops at its end"));
  EXPECT_TRUE(traces.contains("Font file t.fnt: glyph 65 lies outside the font image and is cut to it"));
}

TEST(BitmapFont, RenderWritesNineValuesPerDrawnGlyph) {
  auto font = sampleFont();
  auto d = records(*font, "AzC", 1, 2);  // z has no glyph: skipped, moves nothing
  ASSERT_EQ(d.size(), 18u);
  const double a[] = {10, 20, 0, 2, 0, 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 0.5};
  for (size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(d[i], a[i]) << i;
  // C: pen 10 + 5 * 2 + 1, its y offset 1 scaled.
  EXPECT_DOUBLE_EQ(d[9], 21);
  EXPECT_DOUBLE_EQ(d[10], 22);
  EXPECT_DOUBLE_EQ(d[11], 2);

  auto plain = records(*font, "A", 0, 1, false);
  EXPECT_EQ(std::vector<double>(plain.begin() + 5, plain.end()), (std::vector<double>{1, 1, 1, 0.5}));

  BitmapFont::skipFlags = true;
  auto bare = records(*font, "AB");
  BitmapFont::skipFlags = false;
  EXPECT_EQ(bare, (std::vector<double>{10, 20, 0, 15, 20, 1}));
}

TEST(BitmapFont, EscapesStandForOneCharacter) {
  auto font = sampleFont();
  EXPECT_EQ(records(*font, "~x0041B"), records(*font, "AB"));
  EXPECT_TRUE(records(*font, "~X0041").empty());  // upper-case X: six ordinary characters
  EXPECT_TRUE(records(*font, "~xZZZZ").empty());  // unparsable: code 0, no glyph
  EXPECT_EQ(records(*font, "~x00").size(), 0u);   // cut short at the end: still one character
}

TEST(BitmapFont, WidthCountsAdvancesAndTheSpacingOfEachDrawnGlyph) {
  auto font = sampleFont();
  struct Case {
    const char* text;
    double spacing, scale;
    int32_t width;
  } cases[] = {
      {"AB", 0, 1, 9},    {"AB", 2, 1, 13}, {"~x0041B", 2, 1, 13}, {"AzB", 2, 1, 13},
      {"BC", 0, 1.5, 11}, {"", 3, 1, 0},    {"A", 2.9, 1, 7},      {"A B", 0, 1, 11},
  };
  for (auto& c : cases) EXPECT_EQ(font->getTextWidth(c.text, c.spacing, c.scale), c.width) << c.text;
  // The width is where drawing leaves the pen.
  std::vector<double> d;
  font->render(d, "ABC", 0, 1, 0, 0, 2, 1);
  d.clear();
  font->render(d, "ABCA", 0, 1, 0, 0, 2, 1);
  EXPECT_DOUBLE_EQ(d[27], font->getTextWidth("ABC", 2));
}

TEST(BitmapFont, PixelizerFindsBoxesRowByRow) {
  // Grey background; row one: boxes of heights 3 and 5; row two starts below the
  // taller box plus one line.
  const uint32_t grey = 0xFF888888;
  auto img = platform::BitmapData::create(12, 10, true, grey);
  img->fillRect(platform::Rectangle(1, 1, 2, 3), 0xFFFFFFFF);
  img->fillRect(platform::Rectangle(4, 1, 3, 5), 0);  // transparent pixels differ from grey too
  img->fillRect(platform::Rectangle(1, 7, 4, 2), 0xFFFFFFFF);
  img->fillRect(platform::Rectangle(9, 7, 3, 3), 0xFFFFFFFF);  // reaches the image's edges
  BitmapFont font;
  std::vector<platform::Rectangle> boxes;
  auto tiles = font.prepareBitmapData(img, boxes);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1].width, 3);
  EXPECT_EQ(boxes[1].height, 5);
  EXPECT_EQ(boxes[2].y, 7);
  EXPECT_EQ(boxes[3].width, 3);
  EXPECT_EQ(boxes[3].height, 3);
  EXPECT_EQ(tiles->getPixel32(0, 0), 0u);
  EXPECT_EQ(img->getPixel32(0, 0), grey);

  font.loadPixelizer(img, "ab");  // shorter than the boxes: the rest map to code 0
  EXPECT_EQ(font.glyph('b')->xadvance, 3);
  EXPECT_EQ(font.glyph(0)->tileID, 3);
  EXPECT_EQ(font.getFontHeight(), 5);
  font.loadPixelizer(img, "abcdefg");  // longer: the extra letters have no glyph
  EXPECT_EQ(font.glyph('e'), nullptr);
  EXPECT_EQ(font.glyph('d')->tileID, 3);
}

TEST(BitmapFont, RegistryKeepsFontsByName) {
  auto a = sampleFont(), b = sampleFont();
  BitmapFont::store("t1", a);
  BitmapFont::store("t1", b);
  EXPECT_EQ(BitmapFont::fetch("t1"), b);
  EXPECT_EQ(BitmapFont::fetch("none"), nullptr);
  BitmapFont::store("t1", nullptr);
}

TEST(BitmapFont, ALineOfTextDrawsItsGlyphsWhereRendered) {
  // Unsmoothed, so that every pixel of a glyph is its own colour.
  com::quentyl::GameConfig::setOverride("antialias", false);
  testing_support::OffscreenStage s;
  auto font = sampleFont();
  auto shape = std::make_shared<platform::Shape>();
  std::vector<double> d;
  font->render(d, "AB C", 0xFFFFFF, 1, 20, 30, 1, 2, 0, false);
  font->drawText(shape->graphics(), d);
  s.stage().addChild(shape);
  s.render();
  // A: red, 8 by 12 at (20, 30); B green from x 20 + 10 + 1; C blue after the space.
  EXPECT_EQ(s.rgb(20, 30), 0xFF0000u);
  EXPECT_EQ(s.rgb(27, 41), 0xFF0000u);
  EXPECT_EQ(s.rgb(28, 30), 0u);
  EXPECT_EQ(s.rgb(31, 30), 0x00FF00u);
  EXPECT_EQ(s.rgb(36, 41), 0x00FF00u);
  EXPECT_EQ(s.rgb(38, 30), 0u);
  const int cx = 20 + 11 + 9 + 5;  // after B (advance 8 + 1) and the space (4 + 1)
  EXPECT_EQ(s.rgb(cx, 31), 0u);    // C starts one scaled offset (2) lower
  EXPECT_EQ(s.rgb(cx, 32), 0x0000FFu);
  EXPECT_EQ(s.rgb(cx + 3, 39), 0x0000FFu);
  EXPECT_EQ(s.stats().drawCalls, 1u);
  com::quentyl::GameConfig::clearOverrides();
}
