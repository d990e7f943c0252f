#pragma once
// Small bitmap fonts for tests: an AngelCode description built from glyph records over
// a 32 by 8 image in which every glyph is a solid block of its own colour, so a test
// can tell from one pixel which glyph was drawn where.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/fonts/BitmapFont.h"
#include "platform/display/BitmapData.h"
#include "platform/xml/XmlDocument.h"

namespace engine_testing {

struct GlyphRecord {
  int32_t id, x, y, width, height, xoffset, yoffset, xadvance;
};

inline std::string fntText(const std::vector<GlyphRecord>& glyphs) {
  std::string s = R"(<font><info face="t"/><common lineHeight="99"/><chars count="1">)";
  for (auto& g : glyphs)
    s += "<char id=\"" + std::to_string(g.id) + "\" x=\"" + std::to_string(g.x) + "\" y=\"" + std::to_string(g.y) +
         "\" width=\"" + std::to_string(g.width) + "\" height=\"" + std::to_string(g.height) + "\" xoffset=\"" +
         std::to_string(g.xoffset) + "\" yoffset=\"" + std::to_string(g.yoffset) + "\" xadvance=\"" +
         std::to_string(g.xadvance) + "\"/>";
  return s + "</chars></font>";
}

// "A" red (4 by 6 at 0,0), "B" green (3 by 6 at 5,0), "C" blue (2 by 4 at 9,0, one
// pixel lower), space 0 by 0 advancing 2.
inline const std::vector<GlyphRecord>& sampleGlyphs() {
  static const std::vector<GlyphRecord> g = {
      {'A', 0, 0, 4, 6, 0, 0, 5}, {'B', 5, 0, 3, 6, 0, 0, 4}, {'C', 9, 0, 2, 4, 0, 1, 3}, {' ', 0, 0, 0, 0, 0, 0, 2}};
  return g;
}

inline platform::BitmapDataPtr sampleFontImage() {
  auto img = platform::BitmapData::create(32, 8, true, 0);
  img->fillRect(platform::Rectangle(0, 0, 4, 6), 0xFFFF0000);
  img->fillRect(platform::Rectangle(5, 0, 3, 6), 0xFF00FF00);
  img->fillRect(platform::Rectangle(9, 0, 2, 4), 0xFF0000FF);
  return img;
}

// The sample glyphs over their coloured image, or over a white one (for tinting).
inline com::quentyl::graphics::fonts::BitmapFontPtr sampleFont(bool white = false) {
  auto font = std::make_shared<com::quentyl::graphics::fonts::BitmapFont>();
  auto doc = platform::XmlDocument::parse(fntText(sampleGlyphs()), "sample.fnt");
  font->loadAngelCode(white ? platform::BitmapData::create(32, 8) : sampleFontImage(), doc.root(), "sample.fnt");
  return font;
}

}  // namespace engine_testing
