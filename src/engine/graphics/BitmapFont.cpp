/*
 * Builds the glyph rectangles from a character set once, then turns the text into a new image each
 * time it is set. The constructor walks the set to place each character's cell in the font
 * picture. set_text and setText store the text and call buildBitmapFontText, which sizes a
 * transparent image and pastes each line's glyphs into it. Spacing, alignment and upper-casing
 * must be in place before the text is set, because the image is built only then. Sets, lookups and
 * line splitting all work on single bytes.
 */
#include "engine/graphics/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Assets.h"
#include "runtime/Arguments.h"
#include "runtime/Trace.h"

namespace com::quentyl::graphics {

namespace {

// The loop runs on int so that the end test still stops when the last code is the largest char
// value. TEXT_SET1 is codes 32 to 126, which is 95 characters.
std::string codeRange(char from, char to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(c);
  return s;
}

// Empty lines are kept: a text ending in a line break gives a last empty line, and an empty text
// gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The transparent fill of text images: alpha 0.
constexpr uint32_t kClear = 15;

}  // namespace

// The order of each set is the order of its cells in the font picture, so the n-th character takes
// the n-th cell counted row by row. TEXT_SET25 skips the codes between the double quote and the
// apostrophe.
const std::string BitmapFont::TEXT_SET1 = codeRange(' ', '~');
const std::string BitmapFont::TEXT_SET2 = codeRange(' ', 'Z');
const std::string BitmapFont::TEXT_SET25 = " !\"" + codeRange('\'', 'Z');
const std::string BitmapFont::TEXT_SET3 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
const std::string BitmapFont::TEXT_SET4 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
const std::string BitmapFont::TEXT_SET5 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,/() '!?-*:0123456789";
const std::string BitmapFont::TEXT_SET6 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?:;0123456789\"(),-.' ";
const std::string BitmapFont::TEXT_SET7 = "AGMSY+:4BHNTZ!;5CIOU.?06DJPV,(17EKQW\")28FLRX-'39";
const std::string BitmapFont::TEXT_SET8 = "0123456789 .ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string BitmapFont::TEXT_SET9 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ()-0123456789.:,'\"?!";
const std::string BitmapFont::TEXT_SET10 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string BitmapFont::TEXT_SET11 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,\"-+!?()':;0123456789";

// Cells step by the width plus xSpacing and wrap after perRow. With 8 by 8 cells, perRow 10 and
// spacings 1 and 2, the eleventh character lands at (0, 10). A perRow of 0 never wraps, and a
// repeated character keeps its last cell.
BitmapFont::BitmapFont(const std::string& fontImageId, int32_t cw, int32_t ch, const std::string& characterSet,
                       int32_t perRow, int32_t xSpacing, int32_t ySpacing, int32_t xOffset, int32_t yOffset)
    : fontSet(platform::Assets::getBitmapData(fontImageId)),
      offsetX(xOffset),
      offsetY(yOffset),
      characterWidth(cw),
      characterHeight(ch),
      characterSpacingX(xSpacing),
      characterSpacingY(ySpacing),
      characterPerRow(perRow) {
  double x = offsetX, y = offsetY;
  int32_t column = 0;
  for (char c : characterSet) {
    // Bytes above 127 index slots 128 to 255 rather than negative ones.
    size_t code = static_cast<uint8_t>(c);
    if (grabData.size() <= code) grabData.resize(code + 1);
    grabData[code] = std::make_shared<platform::Rectangle>(x, y, characterWidth, characterHeight);
    if (++column == characterPerRow) {
      column = 0;
      x = offsetX;
      y += static_cast<double>(characterHeight) + characterSpacingY;
    } else {
      x += static_cast<double>(characterWidth) + characterSpacingX;
    }
  }
}

const platform::Rectangle* BitmapFont::glyphRect(char c) const {
  size_t code = static_cast<uint8_t>(c);
  return code < grabData.size() ? grabData[code].get() : nullptr;
}

platform::BitmapDataPtr BitmapFont::textImage(int64_t width, int64_t height) {
  // Negative sizes become 0. The 64-bit sizes let callers multiply lengths by cells without
  // overflowing before the size check.
  width = std::max<int64_t>(width, 0);
  height = std::max<int64_t>(height, 0);
  if (!platform::BitmapData::sizeAllowed(width, height)) {
    RT_TRACE("BitmapFont: a text image of " + std::to_string(width) + " by " + std::to_string(height) +
             " pixels is too large; the text shows nothing");
    width = height = 0;
  }
  return platform::BitmapData::create(static_cast<int32_t>(width), static_cast<int32_t>(height), true, kClear);
}

const std::string& BitmapFont::set_text(const std::string& text) {
  // Only the ASCII letters a to z are upper-cased.
  _text = text;
  if (autoUpperCase)
    for (char& c : _text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  buildBitmapFontText();
  return _text;
}

void BitmapFont::setText(const std::string& text, bool multi, int32_t characterSpacing, int32_t lineSpacing,
                         const std::string& lineAlignment, bool allowLowerCase) {
  // All settings are stored before set_text, because the rebuild reads them.
  customSpacingX = characterSpacing;
  customSpacingY = lineSpacing;
  align = lineAlignment;
  autoUpperCase = !allowLowerCase;
  multiLine = multi;
  set_text(text);
}

void BitmapFont::buildBitmapFontText() {
  // A cell is the glyph width plus customSpacingX; characterSpacingX only lays out the picture. A
  // single line of 2 characters 8 wide with spacing 2 is 20 pixels, trailing spacing included.
  const int64_t cell = static_cast<int64_t>(characterWidth) + customSpacingX;
  platform::BitmapDataPtr image;
  if (!multiLine) {
    image = textImage(static_cast<int64_t>(_text.size()) * cell, characterHeight);
    pasteLine(*image, _text, 0, 0, customSpacingX);
  } else {
    auto lines = splitLines(_text);
    const int64_t lineHeight = static_cast<int64_t>(characterHeight) + customSpacingY;
    image = textImage(getLongestLine() * cell, static_cast<int64_t>(lines.size()) * lineHeight - customSpacingY);
    const double width = image->width();
    int64_t x = 0, y = 0;
    for (const auto& line : lines) {
      const double length = static_cast<double>(line.size()) * static_cast<double>(cell);
      // With a width of 40 and a 2-character line of cell 8 and spacing 2, right alignment starts
      // at 24 and centre alignment at floor(20 - 8) + floor(1) = 13.
      if (align == ALIGN_LEFT)
        x = 0;
      else if (align == ALIGN_RIGHT)
        x = static_cast<int64_t>(width - length);
      else if (align == ALIGN_CENTER)
        x = static_cast<int64_t>(std::floor(width * 0.5 - length * 0.5)) +
            static_cast<int64_t>(std::floor(customSpacingX * 0.5));
      // Clamping keeps the 64-bit position within the int range before it is narrowed.
      pasteLine(*image, line, static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)), customSpacingX);
      y += lineHeight;
    }
  }
  setBitmapData(image);
}

void BitmapFont::pasteLine(platform::BitmapData& target, const std::string& line, int32_t x, int32_t y,
                           int32_t spacing) {
  double pen = x;
  const double advance = static_cast<double>(characterWidth) + spacing;
  for (char c : line) {
    // The blank test comes before the glyph lookup, so a space is never copied from the picture
    // even when the set gives it a cell. Without a picture, the pen still advances.
    if (c == ' ') {
      pen += advance;
      continue;
    }
    const platform::Rectangle* r = glyphRect(c);
    if (!r) continue;
    if (fontSet) target.copyPixels(*fontSet, *r, platform::Point(pen, y));
    pen += advance;
  }
}

platform::BitmapPtr BitmapFont::getCharacter(const std::string& character) {
  // The image is always one cell in size and only the first byte is used, so "AB" shows A.
  auto image = textImage(characterWidth, characterHeight);
  if (!character.empty() && character[0] != ' ')
    if (const platform::Rectangle* r = glyphRect(character[0]); r && fontSet)
      image->copyPixels(*fontSet, *r, platform::Point(0, 0));
  return std::make_shared<platform::Bitmap>(image);
}

int32_t BitmapFont::getLongestLine() const {
  if (_text.empty()) return 0;
  size_t longest = 0;
  for (const auto& line : splitLines(_text)) longest = std::max(longest, line.size());
  // Lengths count bytes and are capped at the int range.
  return static_cast<int32_t>(std::min<size_t>(longest, INT32_MAX));
}

std::string BitmapFont::removeUnsupportedCharacters(bool stripLineBreaks) const {
  std::string out;
  // A carriage return or a tab stays only if the set has a glyph for it.
  for (char c : _text)
    if (glyphRect(c) || c == ' ' || (c == '\n' && !stripLineBreaks)) out += c;
  return out;
}

// The text property maps to get_text and set_text, so a script assignment rebuilds the image.
RT_REFLECT(BitmapFont, "com.quentyl.graphics.BitmapFont", platform::Bitmap) {
  c.field("align", &BitmapFont::align)
      .field("multiLine", &BitmapFont::multiLine)
      .field("autoUpperCase", &BitmapFont::autoUpperCase)
      .field("customSpacingX", &BitmapFont::customSpacingX)
      .field("customSpacingY", &BitmapFont::customSpacingY)
      .field("_text", &BitmapFont::_text)
      .field("fontSet", &BitmapFont::fontSet)
      .field("offsetX", &BitmapFont::offsetX)
      .field("offsetY", &BitmapFont::offsetY)
      .field("characterWidth", &BitmapFont::characterWidth)
      .field("characterHeight", &BitmapFont::characterHeight)
      .field("characterSpacingX", &BitmapFont::characterSpacingX)
      .field("characterSpacingY", &BitmapFont::characterSpacingY)
      .field("characterPerRow", &BitmapFont::characterPerRow)
      .property("text", &BitmapFont::get_text, &BitmapFont::set_text)
      .staticField("ALIGN_LEFT", &BitmapFont::ALIGN_LEFT)
      .staticField("ALIGN_RIGHT", &BitmapFont::ALIGN_RIGHT)
      .staticField("ALIGN_CENTER", &BitmapFont::ALIGN_CENTER)
      .staticField("TEXT_SET1", &BitmapFont::TEXT_SET1)
      .staticField("TEXT_SET2", &BitmapFont::TEXT_SET2)
      .staticField("TEXT_SET25", &BitmapFont::TEXT_SET25)
      .staticField("TEXT_SET3", &BitmapFont::TEXT_SET3)
      .staticField("TEXT_SET4", &BitmapFont::TEXT_SET4)
      .staticField("TEXT_SET5", &BitmapFont::TEXT_SET5)
      .staticField("TEXT_SET6", &BitmapFont::TEXT_SET6)
      .staticField("TEXT_SET7", &BitmapFont::TEXT_SET7)
      .staticField("TEXT_SET8", &BitmapFont::TEXT_SET8)
      .staticField("TEXT_SET9", &BitmapFont::TEXT_SET9)
      .staticField("TEXT_SET10", &BitmapFont::TEXT_SET10)
      .staticField("TEXT_SET11", &BitmapFont::TEXT_SET11)
      .method("set_text", &BitmapFont::set_text)
      .method("get_text", &BitmapFont::get_text)
      .rawMethod("setText",
                 [](BitmapFont& f, rt::Args a) {
                   // A null or missing alignment means left. The spacings pass through truncToInt,
                   // and missing flags read as false, so the text is upper-cased unless argument 5
                   // is true.
                   const rt::Value& alignment = rt::argAt(a, 4);
                   f.setText(rt::argAt(a, 0).toString(), rt::flagArg(a, 1, false), rt::truncToInt(rt::numberArg(a, 2)),
                             rt::truncToInt(rt::numberArg(a, 3)),
                             alignment.isNull() ? BitmapFont::ALIGN_LEFT : alignment.toString(),
                             rt::flagArg(a, 5, false));
                   return rt::Value();
                 })
      .method("buildBitmapFontText", &BitmapFont::buildBitmapFontText)
      .method("getCharacter", &BitmapFont::getCharacter)
      .method("getLongestLine", &BitmapFont::getLongestLine)
      .rawMethod("removeUnsupportedCharacters", [](BitmapFont& f, rt::Args a) {
        // Scripts that pass no flag strip line breaks, the same as the C++ default.
        return rt::Value(f.removeUnsupportedCharacters(rt::flagArg(a, 0, true)));
      });
}

}  // namespace com::quentyl::graphics
