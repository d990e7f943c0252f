// The built-in font: its records paint 96 glyphs that the pixelizer reads back one box
// each, with the advances, the line height and the glyph bits of the records.

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/DefaultFontGenerator.h"

using com::quentyl::graphics::fonts::BitmapFont;
using com::quentyl::graphics::fonts::DefaultFontGenerator;

namespace {

// Generates the font and stores it under "default" before each fetch, so each test has the font
// even when it runs alone.
BitmapFont& defaultFont() {
  DefaultFontGenerator::generateAndStoreDefaultFont();
  return *BitmapFont::fetch("default");
}

// The record of a character in the data, as rows of "1"/"0".
std::vector<std::string> recordRows(char ch) {
  // Records sit back to back, each made of one character, a width digit, a height digit and then
  // w*h cells of '1' or '0' row by row. For example, a record 5 wide and 6 high takes 3 + 30 = 33
  // characters.
  std::string_view data(DefaultFontGenerator::fontData);
  std::vector<std::string> rows;
  size_t i = 0;
  // The walk covers every record and clears rows on each match, so a character that appeared twice
  // would give its last record. A character with no record gives an empty result.
  while (i + 2 < data.size()) {
    int w = data[i + 1] - '0', h = data[i + 2] - '0';
    if (data[i] == ch) {
      rows.clear();
      for (int r = 0; r < h; ++r)
        rows.emplace_back(data.substr(i + 3 + static_cast<size_t>(r * w), static_cast<size_t>(w)));
    }
    // The step of 3 + w*h reaches the next header whether or not this record matched.
    i += 3 + static_cast<size_t>(w * h);
  }
  return rows;
}

}  // namespace

TEST(DefaultFont, HoldsNinetySixRecordsWithinTheCell) {
  std::string_view data(DefaultFontGenerator::fontData);
  size_t i = 0;
  int records = 0;
  while (i < data.size()) {
    // The walk stops at a header cut off by the end of the data instead of reading past it.
    ASSERT_LE(i + 3, data.size());
    int w = data[i + 1] - '0', h = data[i + 2] - '0';
    EXPECT_TRUE(w >= 2 && w <= 6) << data[i];
    // Only the descenders g, j, p, q and y are 7 rows tall and every other record is 6, which is
    // why the font height checked below is 7.
    EXPECT_EQ(h, std::string_view("gjpqy").find(data[i]) != std::string_view::npos ? 7 : 6) << data[i];
    i += 3 + static_cast<size_t>(w * h);
    ++records;
  }
  // Ending exactly at the end of the data shows that the widths and heights account for every
  // character in it.
  EXPECT_EQ(i, data.size());
  EXPECT_EQ(records, 96);
}

TEST(DefaultFont, MeasuresAsItsRecordsSay) {
  BitmapFont& font = defaultFont();
  EXPECT_EQ(font.getFontHeight(), 7);
  EXPECT_EQ(font.get_numLetters(), 96);
  EXPECT_EQ(font.glyph(' ')->xadvance, 3);
  EXPECT_EQ(font.glyph('!')->xadvance, 2);
  EXPECT_EQ(font.glyph('A')->xadvance, 5);
  // A text's width is the sum of its glyph advances, with no extra spacing between letters.
  EXPECT_EQ(font.getTextWidth("AB"), font.glyph('A')->xadvance + font.glyph('B')->xadvance);
  for (int code = 32; code < 127; ++code)
    if (code != '`') {
      EXPECT_NE(font.glyph(code), nullptr) << static_cast<char>(code);
    }
  EXPECT_EQ(font.glyph('`'), nullptr);
}

TEST(DefaultFont, GlyphPixelsAreTheRecordsBitsWhiteOnTransparent) {
  BitmapFont& font = defaultFont();
  const auto& image = font.tileSheet()->image();
  for (char ch : std::string("A!gj\\~")) {
    auto rows = recordRows(ch);
    const auto* tile = font.tileSheet()->tile(font.glyph(static_cast<uint8_t>(ch))->tileID);
    // The tile must be exactly the record's size before its cells are compared, or the pixel loop
    // would read outside the record.
    ASSERT_EQ(tile->rect.height, static_cast<double>(rows.size())) << ch;
    ASSERT_EQ(tile->rect.width, static_cast<double>(rows[0].size())) << ch;
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        EXPECT_EQ(image->getPixel32(static_cast<int32_t>(tile->rect.x + c), static_cast<int32_t>(tile->rect.y + r)),
                  rows[r][c] == '1' ? 0xFFFFFFFFu : 0u)
            << ch << " row " << r << " column " << c;
  }
}

TEST(DefaultFont, GeneratingAgainReplacesTheFontWithAnEqualOne) {
  DefaultFontGenerator::generateAndStoreDefaultFont();
  auto first = BitmapFont::fetch("default");
  DefaultFontGenerator::generateAndStoreDefaultFont();
  auto second = BitmapFont::fetch("default");
  // Each generation stores a new font object, yet widths and pixels come out equal, so generating
  // the font again is repeatable.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->getTextWidth("Hello, world!"), second->getTextWidth("Hello, world!"));
  EXPECT_EQ(first->tileSheet()->image()->pixels(), second->tileSheet()->image()->pixels());
}
