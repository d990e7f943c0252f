/*
 * Loads bitmap fonts from an AngelCode XML description or a Pixelizer strip image, keeps their
 * glyphs, and lays out and draws text as tiles. Both loaders reset the font and then call setGlyph
 * once per glyph. setGlyph adds the glyph rectangle as the next tile of the tile sheet and records
 * its offsets and advance by character code, with a direct table for codes 0 to 255. render
 * appends one tile record per drawable character to the caller's vector, and drawText passes that
 * vector to drawTiles; getTextWidth measures text using the same character decoding. A
 * program-wide registry stores fonts by name.
 */
#include "engine/graphics/fonts/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include "engine/GameConfig.h"
#include "runtime/Arguments.h"
#include "runtime/Trace.h"
#include "runtime/Value.h"

namespace com::quentyl::graphics::fonts {

namespace {

// One map for the whole program, created on first use; store replaces any font with the same name.
std::map<std::string, BitmapFontPtr>& registry() {
  static std::map<std::string, BitmapFontPtr> fonts;
  return fonts;
}

// Clamps a 64-bit value into the int32 range instead of letting it wrap.
int32_t saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Reads the attributes of one "char" element of a font file. A number beyond the
// integer range stops at its end; the first such number of a file is traced.
class CharReader {
 public:
  explicit CharReader(std::string_view source) : source_(source) {}

  // A missing attribute reads as 0; otherwise the number at the start of the attribute is read,
  // saturated at the integer limits.
  int32_t number(const platform::XmlElement& e, const char* name) {
    if (!e.hasAttribute(name)) return 0;
    bool clipped = false;
    int32_t v = rt::parseIntPrefixSaturating(e.attribute(name), &clipped);
    // Only the first clipped number per reader, and so per file, is traced, so a file with many
    // bad values logs once.
    if (clipped && !tracedRange_) {
      tracedRange_ = true;
      RT_TRACE("Font file " + std::string(source_) + ": " + name + " \"" + e.attribute(name) +
               "\" is beyond the integer range and stops at its end");
    }
    return v;
  }

  // The glyph rectangle cut to the image; the first glyph that needs it is traced.
  platform::Rectangle cut(int32_t id, int64_t x, int64_t y, int64_t w, int64_t h, const platform::BitmapData& image) {
    // The start is clamped into the image, the end into the range from the start to the image
    // edge, and a negative size counts as 0. Example: in an image 64 wide, x 60 with w 10 gives x
    // 60 and width 4; x -5 with w 10 gives x 0 and width 5.
    int64_t x0 = std::clamp<int64_t>(x, 0, image.width()), y0 = std::clamp<int64_t>(y, 0, image.height());
    int64_t x1 = std::clamp<int64_t>(x + std::max<int64_t>(w, 0), x0, image.width());
    int64_t y1 = std::clamp<int64_t>(y + std::max<int64_t>(h, 0), y0, image.height());
    // Any change counts as a cut, including a negative size turned into 0.
    if ((x0 != x || y0 != y || x1 - x0 != w || y1 - y0 != h) && !tracedRect_) {
      tracedRect_ = true;
      RT_TRACE("Font file " + std::string(source_) + ": glyph " + std::to_string(id) +
               " lies outside the font image and is cut to it");
    }
    return platform::Rectangle(static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0),
                               static_cast<double>(y1 - y0));
  }

 private:
  std::string_view source_;
  bool tracedRange_ = false;
  bool tracedRect_ = false;
};

}  // namespace

// Starts with an empty glyph map, so lookups work before any load.
BitmapFont::BitmapFont() : _glyphs(std::make_shared<std::map<int32_t, FontSymbolPtr>>()) {}

// The glyph map becomes null here, which setGlyph and glyph both handle. The height and glyph
// string are kept; reset clears those too.
void BitmapFont::dispose() {
  _tileSheet = nullptr;
  _num_letters = 0;
  _glyphs = nullptr;
  byteGlyphs_.fill(nullptr);
}

void BitmapFont::reset() {
  dispose();
  _maxHeight = 0;
  _glyphs = std::make_shared<std::map<int32_t, FontSymbolPtr>>();
  _glyphString.clear();
}

BitmapFont* BitmapFont::loadAngelCode(const platform::BitmapDataPtr& image, const platform::XmlElement& xml,
                                      std::string_view sourceName) {
  // Every load starts from an empty font, so a load that stops early leaves only the new glyphs
  // read so far.
  reset();
  // Without an image the font stays empty but is still returned, so calls can be chained.
  if (!image) return this;
  _tileSheet = std::make_shared<platform::Tilesheet>(image);
  // The document's element: a "font" whose first "chars" child lists the glyphs.
  platform::XmlElement chars;
  // Only a root element named font is searched, and only its first chars child is used; otherwise
  // the font has a tile sheet but no glyphs.
  if (xml && xml.name() == "font")
    for (auto& child : xml.children())
      if (child.name() == "chars") {
        chars = child;
        break;
      }
  if (!chars) return this;
  // The reader lives for this load only, so its tracing starts afresh with each file.
  CharReader read(sourceName.empty() ? std::string_view("(unnamed)") : sourceName);
  int32_t glyphNumber = 0;
  for (auto& ch : chars.children()) {
    if (ch.name() != "char") continue;
    int32_t id = read.number(ch, "id");
    int32_t x = read.number(ch, "x"), y = read.number(ch, "y");
    int32_t w = read.number(ch, "width"), h = read.number(ch, "height");
    int32_t xoffset = read.number(ch, "xoffset"), yoffset = read.number(ch, "yoffset");
    int32_t xadvance = read.number(ch, "xadvance");
    platform::Rectangle rect = read.cut(id, x, y, w, h, *image);
    // Only the low byte of each id enters _glyphString, which is what containsCharacter searches.
    _glyphString += static_cast<char>(id);
    // An advance narrower than the cut glyph is widened to the glyph's width with offset 0.
    // Example: xadvance 5 for a 7-pixel glyph becomes 7.
    if (xadvance < rect.width) {
      xadvance = static_cast<int32_t>(rect.width);
      xoffset = 0;
    }
    // The space glyph (code 32) gets yoffset 1 whatever the file says. glyphNumber counts the
    // glyphs added before this one in file order, which is also the position of its rectangle
    // among the tiles added.
    setGlyph(id, rect, glyphNumber, xoffset, id == 32 ? 1 : yoffset, xadvance);
    ++glyphNumber;
  }
  return this;
}

platform::BitmapDataPtr BitmapFont::prepareBitmapData(const platform::BitmapDataPtr& image,
                                                      std::vector<platform::Rectangle>& rects) {
  // The colour of the top-left pixel, without its alpha, is the background that separates glyph
  // boxes.
  const int32_t w = image->width(), h = image->height();
  const uint32_t corner = image->getPixel32(0, 0);
  const uint32_t background = corner & 0xFFFFFF;
  auto rgb = [&](int32_t x, int32_t y) { return image->getPixel(x, y); };
  int32_t y = 0;
  while (y < h) {
    int32_t rowHeight = 0;
    int32_t x = 0;
    while (x < w) {
      if (rgb(x, y) != background) {
        // A box: its top line runs to the next background pixel on the line, its left
        // column to the next background pixel below; a box at an edge ends there.
        int32_t right = x + 1;
        while (right < w && rgb(right, y) != background) ++right;
        int32_t bottom = y + 1;
        while (bottom < h && rgb(x, bottom) != background) ++bottom;
        rects.emplace_back(x, y, right - x, bottom - y);
        rowHeight = std::max(rowHeight, bottom - y);
        _maxHeight = std::max(_maxHeight, bottom - y);
        x = right;
      }
      ++x;
    }
    // Each row advances by the tallest box found on it plus one, so the boxes of a row must share
    // a top line. Example: boxes 8 and 10 high on row 0 move the scan to y 11.
    y += rowHeight + 1;
  }
  // The tiles use a copy in which each pixel equal to the corner pixel, alpha included, becomes
  // fully transparent 0; the source image is not changed.
  auto tiles = image->clone();
  for (auto& p : tiles->mutablePixels())
    if (p == corner) p = 0;
  tiles->markDirty();
  return tiles;
}

BitmapFont* BitmapFont::loadPixelizer(const platform::BitmapDataPtr& image, const std::string& letters) {
  reset();
  // Letters pair with boxes in order, so box i is letters[i].
  _glyphString = letters;
  if (!image) return this;
  std::vector<platform::Rectangle> boxes;
  _tileSheet = std::make_shared<platform::Tilesheet>(prepareBitmapData(image, boxes));
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Boxes beyond the letters all get code 0, each replacing the previous one in the lookup;
    // letters beyond the boxes get no glyph.
    int32_t code = i < letters.size() ? static_cast<uint8_t>(letters[i]) : 0;
    // Pixelizer glyphs have no offsets and advance by their box width.
    setGlyph(code, boxes[i], static_cast<int32_t>(i), 0, 0, static_cast<int32_t>(std::floor(boxes[i].width)));
  }
  return this;
}

void BitmapFont::setGlyph(int32_t code, const platform::Rectangle& rect, int32_t glyphNumber, int32_t xoffset,
                          int32_t yoffset, int32_t xadvance) {
  // Recreates the tile sheet and glyph map if dispose left them null.
  if (!_tileSheet) _tileSheet = std::make_shared<platform::Tilesheet>();
  if (!_glyphs) _glyphs = std::make_shared<std::map<int32_t, FontSymbolPtr>>();
  _tileSheet->addTileRect(rect);
  auto symbol = std::make_shared<FontSymbol>(glyphNumber, xoffset, yoffset, xadvance);
  (*_glyphs)[code] = symbol;
  // Codes 0 to 255 are also kept in a plain table. A repeated code replaces the earlier symbol in
  // both, while its tile stays in the sheet and _num_letters still counts it.
  if (code >= 0 && code < 256) byteGlyphs_[static_cast<size_t>(code)] = symbol.get();
  ++_num_letters;
  // A glyph's bottom is its floored height plus yoffset, computed in 64 bits; _maxHeight only
  // grows. Example: height 12 with yoffset 3 raises it to 15.
  int64_t bottom = static_cast<int64_t>(std::floor(std::clamp(rect.height, -2147483648.0, 2147483647.0))) + yoffset;
  if (bottom > _maxHeight) _maxHeight = saturate(bottom);
}

const FontSymbol* BitmapFont::glyph(int32_t code) const {
  // Codes 0 to 255 are looked up only in the table, never in the map.
  if (code >= 0 && code < 256) return byteGlyphs_[static_cast<size_t>(code)];
  if (!_glyphs) return nullptr;
  auto it = _glyphs->find(code);
  return it == _glyphs->end() ? nullptr : it->second.get();
}

template <class F>
void BitmapFont::eachCode(std::string_view text, F&& f) {
  size_t i = 0;
  while (i < text.size()) {
    // For example, "~x00e9" gives code 233. The six characters are consumed whatever follows the
    // "~x".
    if (text[i] == '~' && i + 1 < text.size() && text[i + 1] == 'x') {
      // "~x" and four hexadecimal digits: one character of that code.
      std::string hex = "0x";
      hex.append(text.substr(i + 2, 4));
      f(rt::parseIntPrefix(hex));
      i += 6;
      continue;
    }
    // Every other byte is taken unsigned, so text is read byte by byte and not decoded as UTF-8.
    f(static_cast<int32_t>(static_cast<uint8_t>(text[i])));
    ++i;
  }
}

void BitmapFont::render(std::vector<double>& drawData, std::string_view text, int32_t color, double alpha,
                        int32_t xOffset, int32_t yOffset, int32_t letterSpacing, double fontScale, double,
                        bool useColor) {
  // _point is a member, so after render it holds the pen position just past the last glyph.
  _point.setTo(xOffset, yOffset);
  double red = 1, green = 1, blue = 1;
  if (useColor) {
    // Colour channels become fractions from 0 to 1 only with useColor; otherwise white (1, 1, 1)
    // leaves the tile colours unchanged.
    red = ((color >> 16) & 255) / 255.0;
    green = ((color >> 8) & 255) / 255.0;
    blue = (color & 255) / 255.0;
  }
  // With skipFlags set, each record is x, y, tile only; otherwise it adds scale, rotation 0, red,
  // green, blue and alpha, nine values in all.
  const bool full = !skipFlags;
  eachCode(text, [&](int32_t code) {
    const FontSymbol* g = glyph(code);
    // Characters without a glyph are skipped and do not move the pen.
    if (!g) return;
    drawData.push_back(g->xoffset * fontScale + _point.x);
    drawData.push_back(g->yoffset * fontScale + _point.y);
    drawData.push_back(g->tileID);
    if (full) drawData.insert(drawData.end(), {fontScale, 0.0, red, green, blue, alpha});
    // The advance is scaled but letterSpacing is not. Example: xadvance 6, scale 2 and spacing 1
    // move the pen 13.
    _point.x += g->xadvance * fontScale + letterSpacing;
  });
}

void BitmapFont::drawText(platform::Graphics& graphics, const std::vector<double>& drawData, bool useCustomOptions,
                          int32_t customOptions) {
  if (!_tileSheet) return;
  // customOptions replaces the static _flags only when useCustomOptions is set.
  graphics.drawTiles(_tileSheet, drawData, GameConfig::antialias(), useCustomOptions ? customOptions : _flags);
}

int32_t BitmapFont::getTextWidth(std::string_view text, double letterSpacing, double fontScale) const {
  int64_t advances = 0;
  int64_t drawn = 0;
  eachCode(text, [&](int32_t code) {
    if (const FontSymbol* g = glyph(code)) {
      advances += g->xadvance;
      ++drawn;
    }
  });
  // Advances are summed unscaled, then scaled and rounded once; spacing counts once per drawn
  // glyph, the last included. Example: advances 6 and 7, scale 1.5, spacing 1 give round(19.5) =
  // 20 plus 2, so 22.
  double width = std::floor(fontScale * static_cast<double>(advances) + 0.5) + std::trunc(letterSpacing * drawn);
  // A NaN scale or spacing gives 0, and very large widths saturate at the int32 limits.
  if (std::isnan(width)) return 0;
  return saturate(static_cast<int64_t>(std::clamp(width, -9.0e18, 9.0e18)));
}

bool BitmapFont::containsCharacter(const std::string& ch) const {
  // Only the first byte of ch is checked against the glyph string.
  return !ch.empty() && _glyphString.find(ch.front()) != std::string::npos;
}

int32_t BitmapFont::toARGB(int32_t rgb, int32_t alpha) {
  // rgb must fit in 24 bits, or its upper bits add into the alpha byte.
  return static_cast<int32_t>((static_cast<uint32_t>(alpha) << 24) + static_cast<uint32_t>(rgb));
}

// Fonts stay in the registry, and so stay alive, until clearStore removes them.
void BitmapFont::store(const std::string& name, const BitmapFontPtr& font) { registry()[name] = font; }

BitmapFontPtr BitmapFont::fetch(const std::string& name) {
  auto& fonts = registry();
  auto it = fonts.find(name);
  return it == fonts.end() ? nullptr : it->second;
}

void BitmapFont::clearStore() { registry().clear(); }

RT_REFLECT(BitmapFont, "com.quentyl.graphics.fonts.BitmapFont", rt::Object) {
  c.field("_num_letters", &BitmapFont::_num_letters)
      .field("_glyphString", &BitmapFont::_glyphString)
      .field("_maxHeight", &BitmapFont::_maxHeight)
      .field("_tileSheet", &BitmapFont::_tileSheet)
      .property("numLetters", &BitmapFont::get_numLetters, nullptr)
      .staticField("_flags", &BitmapFont::_flags)
      .staticField("skipFlags", &BitmapFont::skipFlags)
      .method("reset", &BitmapFont::reset)
      .method("dispose", &BitmapFont::dispose)
      .method("getFontHeight", &BitmapFont::getFontHeight)
      .method("get_numLetters", &BitmapFont::get_numLetters)
      .method("containsCharacter", &BitmapFont::containsCharacter)
      .rawMethod(
          "getTextWidth",
          [](BitmapFont& f, rt::Args a) {
            // A null first argument measures empty text; spacing defaults to 0 and scale to 1.
            return rt::Value(f.getTextWidth(rt::argAt(a, 0).isNull() ? std::string() : rt::argAt(a, 0).toString(),
                                            rt::numberArg(a, 1, 0), rt::numberArg(a, 2, 1)));
          })
      .rawMethod("loadPixelizer",
                 [](BitmapFont& f, rt::Args a) {
                   const rt::Value& letters = rt::argAt(a, 1);
                   // Returns the font itself for chaining. A null letters argument loads with no
                   // letters, so every box gets code 0.
                   f.loadPixelizer(rt::argAt(a, 0).as<platform::BitmapData>(),
                                   letters.isNull() ? std::string() : letters.toString());
                   return rt::Value(std::static_pointer_cast<rt::Object>(f.shared_from_this()));
                 })
      .staticMethod("toARGB", &BitmapFont::toARGB)
      .staticMethod("store", &BitmapFont::store)
      .staticMethod("fetch", &BitmapFont::fetch);
}

}  // namespace com::quentyl::graphics::fonts
