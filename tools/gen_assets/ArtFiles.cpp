// Placeholder images in every image set, bitmap fonts and generated sounds.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Drawing.h"
#include "GameWriter.h"
#include "PixelFont.h"
#include "PngFile.h"
#include "WavTone.h"
#include "XmlWriter.h"

namespace gen {

namespace {

std::string s(int v) { return std::to_string(v); }

uint32_t darker(uint32_t argb) {
  return (argb & 0xFF000000) | ((argb >> 1) & 0x007F7F7F);
}

// Encoded pictures are kept by drawing, so synthetic copies of a resource reuse them.
class PngCache {
 public:
  const std::string& get(const std::string& key, const Drawing& d, double scale) {
    auto k = key + "@" + std::to_string(scale);
    auto it = cache_.find(k);
    if (it == cache_.end()) it = cache_.emplace(k, encodePng(d.render(scale))).first;
    return it->second;
  }

 private:
  std::map<std::string, std::string> cache_;
};

void writeAllSets(AssetWriter& out, PngCache& cache, const std::string& key, const std::string& file, const Drawing& d) {
  for (auto& set : kImageSets)
    out.write(std::string("assets/graphics/") + set.folder + "/" + file, cache.get(key, d, set.scale), "IMAGE");
}

Drawing animationDrawing(const SpriteDesc& sp, const AnimationDesc& a) {
  int down = (a.frames + a.across - 1) / a.across;
  Drawing d(a.frameWidth * a.across, a.frameHeight * down);
  for (int f = 0; f < a.frames; ++f) {
    double x = (f % a.across) * a.frameWidth, y = (f / a.across) * a.frameHeight;
    double w = a.frameWidth, h = a.frameHeight;
    const uint32_t color = a.color ? a.color : sp.color;
    if (sp.plain) {
      d.fill(x, y, w, h, color);
      continue;
    }
    d.fill(x + 2, y + 2, w - 4, h - 4, color).outline(x + 2, y + 2, w - 4, h - 4, 1, darker(color));
    double r = std::max(2.0, w / 8);
    d.circle(x + r + 3 + (w - 2 * r - 6) * f / std::max(1, a.frames - 1), y + h - r - 3, r, 0xFFFFFFFF);
    d.text(x + 4, y + 4, s(a.id) + ":" + s(f), 1, 0xFF000000);
    for (const auto& p : sp.patches) d.fill(x + p.x, y + p.y, p.w, p.h, p.color);
  }
  return d;
}

Drawing backgroundDrawing(const BackgroundDesc& bg, int frame) {
  Drawing d(bg.width, bg.height, bg.color);
  std::string label = bg.label.empty() ? bg.name : bg.label;
  if (bg.frames > 1) label += " " + s(frame);
  d.outline(0, 0, bg.width, bg.height, 1, 0xFF808080);
  int tw = Raster::textWidth(label, 1);
  d.text(std::max(2, (bg.width - tw) / 2), std::max(1, (bg.height - PixelFont::kHeight) / 2), label, 1, 0xFFFFFFFF);
  return d;
}

void tileCell(Drawing& d, const TilesetDesc& t, int tileId, double x, double y) {
  uint32_t c = t.color + static_cast<uint32_t>(tileId) * 0x00101008;
  d.fill(x, y, t.tileWidth, t.tileHeight, c | 0xFF000000).outline(x, y, t.tileWidth, t.tileHeight, 1, darker(c | 0xFF000000));
  d.text(x + 3, y + 3, s(tileId), 1, 0xFFFFFFFF);
}

// The template of an autotile format 2 tiles across and 3 down: a lone block, the
// four inner corners (a block's fill with a notch of rim in each corner), and a 2 by 2
// block with its rim.
void blockTemplate(Drawing& d, const TilesetDesc& t, int tileId, double x0) {
  const uint32_t fill = (t.color + static_cast<uint32_t>(tileId) * 0x00101008) | 0xFF000000, rim = 0xFFE8E0C8;
  const double tw = t.tileWidth, th = t.tileHeight, notch = 3;
  d.fill(x0, 0, tw, th, fill).outline(x0, 0, tw, th, 2, rim);
  d.fill(x0 + tw, 0, tw, th, fill);
  for (double nx : {x0 + tw, x0 + 2 * tw - notch})
    for (double ny : {0.0, th - notch}) d.fill(nx, ny, notch, notch, rim);
  d.fill(x0, th, 2 * tw, 2 * th, fill).outline(x0, th, 2 * tw, 2 * th, 2, rim);
}

void writeTileset(const TilesetDesc& t, const GameDescription& g, AssetWriter& out, PngCache& cache) {
  Drawing sheet(t.across * t.tileWidth, t.down * t.tileHeight);
  for (auto& tile : t.tiles) {
    int f = tile.frameIndex;
    if (f < 0 || f >= t.across * t.down) continue;
    tileCell(sheet, t, tile.id, (f % t.across) * t.tileWidth, (f / t.across) * t.tileHeight);
  }
  writeAllSets(out, cache, "tileset-" + s(t.id), "tileset-" + s(t.id) + ".png", sheet);
  // Animated tiles and autotiles have an image of their own: the frames side by side,
  // each one tile, or for an autotile the format's template of across by down tiles.
  for (auto& tile : t.tiles) {
    int across = 1, down = 1;
    if (tile.autotile)
      for (auto& f : g.autotileFormats)
        if (f.id == *tile.autotile) across = f.across, down = f.down;
    if (tile.durations.size() < 2 && !tile.autotile) continue;
    int frames = static_cast<int>(tile.durations.size());
    Drawing own(frames * across * t.tileWidth, down * t.tileHeight);
    for (int f = 0; f < frames; ++f) {
      if (across == 2 && down == 3) {
        blockTemplate(own, t, tile.id, f * across * t.tileWidth);
        continue;
      }
      for (int cell = 0; cell < across * down; ++cell) {
        double x = (f * across + cell % across) * t.tileWidth, y = (cell / across) * t.tileHeight;
        tileCell(own, t, tile.id, x, y);
        own.circle(x + t.tileWidth / 2.0, y + t.tileHeight * 0.6, 3 + f, 0xFFFFE080);
      }
    }
    std::string file = "tileset-" + s(t.id) + "-" + s(tile.id) + ".png";
    writeAllSets(out, cache, file, file, own);
  }
}

// The glyph sheet and AngelCode description of a font whose dots are `dot` pixels.
struct FontFiles {
  std::string fnt, png;
};
FontFiles fontFiles(const std::string& face, const std::string& imageFile, int dot, uint32_t color) {
  constexpr int perRow = 16;
  const int cw = PixelFont::kWidth * dot + 1, ch = PixelFont::kHeight * dot + 1;
  const int count = PixelFont::kLast - PixelFont::kFirst + 1;
  Raster sheet(perRow * cw, ((count + perRow - 1) / perRow) * ch, 0);
  XmlWriter x;
  x.open("font");
  x.leaf("info", {{"face", face}, {"size", s(PixelFont::kHeight * dot)}});
  x.leaf("common", {{"lineHeight", s((PixelFont::kHeight + 2) * dot)}, {"base", s(PixelFont::kHeight * dot)},
                    {"scaleW", s(sheet.width())}, {"scaleH", s(sheet.height())}, {"pages", "1"}});
  x.open("pages").leaf("page", {{"id", "0"}, {"file", imageFile}}).end();
  x.open("chars", {{"count", s(count)}});
  for (int i = 0; i < count; ++i) {
    char c = static_cast<char>(PixelFont::kFirst + i);
    int gx = (i % perRow) * cw, gy = (i / perRow) * ch;
    sheet.drawText(gx, gy, std::string(1, c), dot, color);
    x.leaf("char", {{"id", s(c)}, {"x", s(gx)}, {"y", s(gy)}, {"width", s(PixelFont::kWidth * dot)},
                    {"height", s(PixelFont::kHeight * dot)}, {"xoffset", "0"}, {"yoffset", "0"},
                    {"xadvance", s(PixelFont::kAdvance * dot)}, {"page", "0"}, {"chnl", "15"}});
  }
  x.end().end();
  return {x.str(), encodePng(sheet)};
}

}  // namespace

void writeArt(const GameDescription& g, AssetWriter& out) {
  PngCache cache;
  for (auto& sp : g.sprites)
    for (auto& a : sp.animations) {
      // Copies of a sprite (same name stem and colour) share their pictures.
      std::string key = "sprite-" + s(static_cast<int>(a.color ? a.color : sp.color)) + "-" + s(a.id) + "-" +
                        s(a.frames) + "-" + s(a.frameWidth) + "-" + s(a.frameHeight) + (sp.plain ? "-plain" : "") +
                        (sp.patches.empty() ? "" : "-patched-" + s(sp.id));
      writeAllSets(out, cache, key, "sprite-" + s(sp.id) + "-" + s(a.id) + ".png", animationDrawing(sp, a));
    }
  for (auto& bg : g.backgrounds) {
    int frames = std::max(1, bg.frames);
    for (int f = 0; f < frames; ++f) {
      std::string key = "background-" + bg.name + "-" + s(f) + "-" + (bg.label.empty() ? bg.name : bg.label);
      writeAllSets(out, cache, key, "background-" + s(bg.id) + "-" + s(f) + ".png", backgroundDrawing(bg, f));
    }
  }
  for (auto& t : g.tilesets) writeTileset(t, g, out, cache);

  std::map<std::string, FontFiles> fontCache;
  for (auto& f : g.fonts)
    for (auto& set : kImageSets) {
      int dot = std::max(1, Drawing::scaled(f.pixel, set.scale));
      std::string image = "font-" + s(f.id) + ".png";
      auto key = s(dot) + "/" + s(static_cast<int>(f.color)) + "/" + image;
      auto it = fontCache.find(key);
      if (it == fontCache.end()) it = fontCache.emplace(key, fontFiles(f.name, image, dot, f.color)).first;
      std::string dir = std::string("assets/graphics/") + set.folder + "/";
      out.write(dir + "font-" + s(f.id) + ".fnt", it->second.fnt, "TEXT");
      out.write(dir + image, it->second.png, "IMAGE");
    }
  // The on-screen joystick's ring (48 by 48) and knob (24 by 24) at the scales the
  // joystick asks for ("" is scale 1).
  for (auto [suffix, scale] : {std::pair{"", 1.0}, std::pair{"@1.5x", 1.5}, std::pair{"@2x", 2.0}, std::pair{"@4x", 4.0}}) {
    Drawing ring(48, 48);
    ring.circle(24, 24, 24, 0x80FFFFFF).circle(24, 24, 20, 0x40000000);
    Drawing knob(24, 24);
    knob.circle(12, 12, 12, 0xE0E0E0E0);
    out.write(std::string("assets/data/outer-joystick") + suffix + ".png", encodePng(ring.render(scale)), "IMAGE");
    out.write(std::string("assets/data/inner-joystick") + suffix + ".png", encodePng(knob.render(scale)), "IMAGE");
  }

  FontFiles def = fontFiles("default", "default-font.png", 1, 0xFFFFFFFF);
  out.write("assets/graphics/default-font.fnt", def.fnt, "TEXT");
  out.write("assets/graphics/default-font.png", def.png, "IMAGE");

  std::map<std::string, std::string> soundCache;
  for (auto& so : g.sounds) {
    auto key = std::to_string(so.seconds) + "/" + std::to_string(so.frequency) + "/" + std::to_string(so.volume);
    auto it = soundCache.find(key);
    if (it == soundCache.end()) it = soundCache.emplace(key, wavTone(so.seconds, so.frequency, so.volume)).first;
    out.write(std::string(so.music ? "assets/music/" : "assets/sfx/") + "sound-" + s(so.id) + ".aud", it->second,
              so.music ? "MUSIC" : "SOUND");
  }
}

void writeGame(const GameDescription& g, AssetWriter& out) {
  out.write("assets/data/game.xml", gameXml(g), "TEXT");
  out.write("assets/data/resources.xml", resourcesXml(g), "TEXT");
  out.write("assets/data/scenes.xml", scenesXml(g), "TEXT");
  out.write("assets/data/behaviors.xml", behaviorsXml(g), "TEXT");
  for (auto& sc : g.scenes) {
    out.write("assets/data/scene-" + s(sc.id) + ".xml", sceneXml(sc), "TEXT");
    out.write("assets/data/scene-" + s(sc.id) + ".scn", sceneTiles(sc), "BINARY");
  }
  writeArt(g, out);
}

}  // namespace gen
