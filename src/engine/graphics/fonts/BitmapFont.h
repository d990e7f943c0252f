#pragma once
// A bitmap font: one glyph (FontSymbol) per character code and a tile sheet over the
// font image with one tile per glyph. A line of text becomes tile records (render)
// that the tile sheet draws in one batched call (drawText), however many glyphs the
// line has. Fonts load from an AngelCode description and its image, or from a
// "pixelizer" image whose glyphs are boxes of non-background pixels in rows.
//
// Text is a byte string; "~x" followed by four hexadecimal digits is one character of
// that code (codes above 255 are reached only this way). Named fonts are kept for the
// whole run in a registry (store, fetch); "default" is the built-in font.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/fonts/FontSymbol.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Tilesheet.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/xml/XmlElement.h"

namespace com::quentyl::graphics::fonts {

class BitmapFont;
using BitmapFontPtr = std::shared_ptr<BitmapFont>;

class BitmapFont : public rt::Object {
  RT_OBJECT(BitmapFont)
 public:
  // The tile options of nine-value records: scale, rotation, colour and alpha.
  static constexpr int32_t _flags = 15;
  // While set, render writes only x, y and tile per glyph (drawn with options 0).
  static inline bool skipFlags = false;

  BitmapFont();

  // Loads the glyphs of an AngelCode description (the document element of a ".fnt"
  // file) over its image; with a null image the font stays empty. Numbers beyond the
  // integer range stop at its end and glyph rectangles are cut to the image, each
  // traced with the source name. Returns the font itself.
  BitmapFont* loadAngelCode(const platform::BitmapDataPtr& image, const platform::XmlElement& xml,
                            std::string_view sourceName = {});
  // Loads the boxes of a pixelizer image as the glyphs of the letters, in order.
  BitmapFont* loadPixelizer(const platform::BitmapDataPtr& image, const std::string& letters);
  // Appends the glyph boxes of a pixelizer image to rects and returns the image with
  // its background made transparent (the source is not changed).
  platform::BitmapDataPtr prepareBitmapData(const platform::BitmapDataPtr& image,
                                            std::vector<platform::Rectangle>& rects);
  void reset();
  void dispose();
  // Adds the rectangle as the next tile (glyphNumber must be its index) and the glyph
  // of the code, replacing an earlier glyph of that code.
  void setGlyph(int32_t code, const platform::Rectangle& rect, int32_t glyphNumber, int32_t xoffset = 0,
                int32_t yoffset = 0, int32_t xadvance = 0);

  // Appends the tile records of one line of text, its pen starting at (xOffset,
  // yOffset); characters without a glyph are skipped. Colour is 0xRRGGBB; without
  // useColor the glyphs keep the image's colours.
  void render(std::vector<double>& drawData, std::string_view text, int32_t color, double alpha, int32_t xOffset,
              int32_t yOffset, int32_t letterSpacing, double fontScale, double unused = 0, bool useColor = true);
  // Draws the records in one call (options _flags, or the custom options).
  void drawText(platform::Graphics& graphics, const std::vector<double>& drawData, bool useCustomOptions = false,
                int32_t customOptions = 0);
  // The advance-based width of one line: the glyphs' advances times the scale, rounded,
  // plus the letter spacing once per drawn glyph (as drawing moves the pen).
  int32_t getTextWidth(std::string_view text, double letterSpacing = 0, double fontScale = 1) const;
  int32_t getFontHeight() const { return _maxHeight; }
  int32_t get_numLetters() const { return _num_letters; }
  // Whether the (first) character occurs in the letters the font was loaded for.
  bool containsCharacter(const std::string& ch) const;
  static int32_t toARGB(int32_t rgb, int32_t alpha);

  // The glyph of a code, or null.
  const FontSymbol* glyph(int32_t code) const;
  const platform::TilesheetPtr& tileSheet() const { return _tileSheet; }

  static void store(const std::string& name, const BitmapFontPtr& font);
  static BitmapFontPtr fetch(const std::string& name);
  // Empties the registry (tests).
  static void clearStore();

  // Glyphs by code; null after dispose.
  std::shared_ptr<std::map<int32_t, FontSymbolPtr>> _glyphs;
  int32_t _num_letters = 0;
  platform::TilesheetPtr _tileSheet;
  std::string _glyphString;
  int32_t _maxHeight = 0;
  platform::Point _point;

 private:
  // Calls f(code) for each character of the text, escapes resolved.
  template <class F>
  static void eachCode(std::string_view text, F&& f);

  // The glyphs of codes 0..255, for the per-character lookup of render.
  std::array<const FontSymbol*, 256> byteGlyphs_{};
};

}  // namespace com::quentyl::graphics::fonts
