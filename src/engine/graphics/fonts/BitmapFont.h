#pragma once
// The glyph table of a bitmap font, read from an AngelCode font description and its
// glyph image. (Drawing text through a tile sheet over the image is added by the
// text drawing code; this side holds the glyphs, their rectangles and the height.)

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/fonts/FontSymbol.h"
#include "platform/display/BitmapData.h"
#include "platform/geom/Rectangle.h"
#include "platform/xml/XmlElement.h"

namespace com::quentyl::graphics::fonts {

class BitmapFont : public rt::Object {
  RT_OBJECT(BitmapFont)
 public:
  BitmapFont() = default;

  // Fills the glyph table from the image and the description's root element; with a
  // null image the font stays empty. Returns the font itself.
  BitmapFont* loadAngelCode(std::shared_ptr<platform::BitmapData> image, const platform::XmlElement& xml);
  void reset();
  void setGlyph(int32_t code, const platform::Rectangle& rect, int32_t glyphNumber, int32_t xoffset, int32_t yoffset,
                int32_t xadvance);
  int32_t getFontHeight() const { return maxHeight; }
  int32_t get_numLetters() const { return numLetters; }
  bool containsCharacter(int32_t code) const { return glyphs.count(code) > 0; }

  std::shared_ptr<platform::BitmapData> image;
  std::map<int32_t, std::shared_ptr<FontSymbol>> glyphs;
  // The glyph rectangles in tile order (tile i is glyph number i).
  std::vector<platform::Rectangle> tiles;
  std::string glyphString;
  int32_t maxHeight = 0;
  int32_t numLetters = 0;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace com::quentyl::graphics::fonts
