#include "engine/graphics/fonts/BitmapFont.h"

#include <cmath>

#include "engine/io/DataValues.h"

namespace com::quentyl::graphics::fonts {

namespace {
int32_t intOf(const platform::XmlElement& e, const char* name) {
  return e.hasAttribute(name) ? io::DataValues::toInt(e.attribute(name)) : 0;
}
}  // namespace

void BitmapFont::reset() {
  image.reset();
  glyphs.clear();
  tiles.clear();
  glyphString.clear();
  maxHeight = 0;
  numLetters = 0;
}

BitmapFont* BitmapFont::loadAngelCode(std::shared_ptr<platform::BitmapData> img, const platform::XmlElement& root) {
  reset();
  if (!img) return this;
  image = std::move(img);
  // The root stands for the document's only element child: a "font" element whose
  // first "chars" child lists the glyphs.
  platform::XmlElement chars;
  if (root && root.name() == "font")
    for (auto& c : root.children())
      if (c.name() == "chars") {
        chars = c;
        break;
      }
  if (!chars) return this;
  platform::Rectangle rect;
  int32_t glyphNumber = 0;
  for (auto& ch : chars.children()) {
    if (ch.name() != "char") continue;
    rect.setTo(intOf(ch, "x"), intOf(ch, "y"), intOf(ch, "width"), intOf(ch, "height"));
    int32_t xoffset = intOf(ch, "xoffset"), yoffset = intOf(ch, "yoffset");
    int32_t code = intOf(ch, "id");
    int32_t xadvance = intOf(ch, "xadvance");
    glyphString += static_cast<char>(code);
    if (xadvance < rect.width) {
      xadvance = static_cast<int32_t>(rect.width);
      xoffset = 0;
    }
    setGlyph(code, rect, glyphNumber, xoffset, code == 32 ? 1 : yoffset, xadvance);
    ++glyphNumber;
  }
  return this;
}

void BitmapFont::setGlyph(int32_t code, const platform::Rectangle& rect, int32_t glyphNumber, int32_t xoffset,
                          int32_t yoffset, int32_t xadvance) {
  tiles.push_back(rect);
  glyphs[code] = std::make_shared<FontSymbol>(glyphNumber, xoffset, yoffset, xadvance);
  ++numLetters;
  int32_t bottom = static_cast<int32_t>(std::floor(rect.height)) + yoffset;
  if (bottom > maxHeight) maxHeight = bottom;
}

RT_REFLECT(BitmapFont, "com.quentyl.graphics.fonts.BitmapFont", rt::Object) {
  c.method("getFontHeight", &BitmapFont::getFontHeight).method("containsCharacter", &BitmapFont::containsCharacter);
}

}  // namespace com::quentyl::graphics::fonts
