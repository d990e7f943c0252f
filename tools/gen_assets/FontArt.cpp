// The bitmap fonts: a glyph sheet of every printable character in a dot face, with a
// soft shadow that keeps light text readable on any ground, and its AngelCode
// description (each glyph's box and its own advance).

#include <algorithm>
#include <map>
#include <vector>

#include "ArtFiles.h"
#include "GameWriter.h"
#include "PixelFont.h"
#include "PngFile.h"
#include "XmlWriter.h"

namespace gen {

namespace {

std::string s(int v) { return std::to_string(v); }

struct FontFiles {
  std::string fnt, png;
};

FontFiles fontFiles(const std::string& faceName, const std::string& imageFile, const PixelFace& face, int dot,
                    uint32_t color) {
  constexpr int perRow = 16;
  const int shadow = std::max(1, dot / 2);
  // Only the characters the face draws: a character it lacks is missing from the font
  // rather than a box, so that the font tests name it.
  std::vector<char> chars;
  for (char c = PixelFace::kFirst; c <= PixelFace::kLast; ++c)
    if (face.has(c)) chars.push_back(c);
  const int count = static_cast<int>(chars.size());
  int widest = 0;
  for (char c : chars) widest = std::max(widest, face.glyph(c).width);
  const int cw = widest * dot + shadow + 1, ch = face.height() * dot + shadow + 1;
  Raster sheet(perRow * cw, ((count + perRow - 1) / perRow) * ch, 0);
  XmlWriter x;
  x.open("font");
  x.leaf("info", {{"face", faceName}, {"size", s(face.capHeight() * dot)}});
  x.leaf("common", {{"lineHeight", s((face.height() + 2) * dot)},
                    {"base", s(face.capHeight() * dot)},
                    {"scaleW", s(sheet.width())},
                    {"scaleH", s(sheet.height())},
                    {"pages", "1"}});
  x.open("pages").leaf("page", {{"id", "0"}, {"file", imageFile}}).end();
  x.open("chars", {{"count", s(count)}});
  for (int i = 0; i < count; ++i) {
    const char c = chars[static_cast<size_t>(i)];
    const Glyph& g = face.glyph(c);
    const int gx = (i % perRow) * cw, gy = (i / perRow) * ch;
    const std::string one(1, c);
    sheet.drawText(gx + shadow, gy + shadow, one, dot, 0xA0000000, face);
    sheet.drawText(gx, gy, one, dot, color, face);
    x.leaf("char", {{"id", s(c)},
                    {"x", s(gx)},
                    {"y", s(gy)},
                    {"width", s(g.width * dot + shadow)},
                    {"height", s(face.height() * dot + shadow)},
                    {"xoffset", "0"},
                    {"yoffset", "0"},
                    {"xadvance", s(face.advance(c) * dot)},
                    {"page", "0"},
                    {"chnl", "15"}});
  }
  x.end().end();
  return {x.str(), encodePng(sheet)};
}

}  // namespace

void writeFonts(const GameDescription& g, AssetWriter& out) {
  std::map<std::string, FontFiles> cache;
  for (auto& f : g.fonts)
    for (auto& set : kImageSets) {
      // Whole dots no larger than the scale asks for, so that a text is never wider on
      // the stage than at scale 1.
      const int dot = std::max(1, static_cast<int>(f.pixel * set.scale));
      const std::string image = "font-" + s(f.id) + ".png";
      const auto key = s(dot) + "/" + s(static_cast<int>(f.color)) + "/" + (f.small ? "small/" : "") + image;
      auto it = cache.find(key);
      if (it == cache.end())
        it = cache
                 .emplace(key,
                          fontFiles(f.name, image, f.small ? PixelFace::small() : PixelFace::regular(), dot, f.color))
                 .first;
      const std::string dir = std::string("assets/graphics/") + set.folder + "/";
      out.write(dir + "font-" + s(f.id) + ".fnt", it->second.fnt, "TEXT");
      out.write(dir + image, it->second.png, "IMAGE");
    }
  FontFiles def = fontFiles("default", "default-font.png", PixelFace::regular(), 1, 0xFFFFFFFF);
  out.write("assets/graphics/default-font.fnt", def.fnt, "TEXT");
  out.write("assets/graphics/default-font.png", def.png, "IMAGE");
}

}  // namespace gen
