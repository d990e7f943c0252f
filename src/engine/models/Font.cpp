/*
 * Loads a bitmap font's glyphs from an AngelCode description and a sheet image. The default font
 * reads fixed asset paths and publishes its glyph table as defaultFont. A game font parses its
 * description from Data's resource cache and fetches its sheet through getGraphicAsset. Unloading
 * falls back to the default glyphs and drops the sheet from the cache. Text errors are traced and
 * leave the font without glyphs; any other error propagates.
 */
#include "engine/models/Font.h"

#include "engine/Data.h"
#include "engine/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

Font::Font(int32_t id, int32_t atlas, std::string n, bool def) : Resource(id, std::move(n), atlas), isDefault(def) {
  // The glyphs load at once unless holdGraphics is set.
  if (!holdGraphics) loadGraphics();
}

Resource::GraphicFile Font::sheetFile() const {
  const std::string key = std::to_string(ID);
  // For id 7, the cache key is "7.png" and the file is font-7.png in the current image set's
  // folder.
  return {key + ".png", "assets/graphics/" + Engine::IMG_BASE + "/font-" + key + ".png"};
}

void Font::graphicFiles(std::vector<GraphicFile>& out) const {
  // The sheet of a font with a description; the default font reads its own.
  if (isDefault || !Data::instance || !Data::instance->resourceAssets) return;
  // A sheet is listed only while the font's description is in the cache.
  if (Data::instance->resourceAssets->get(std::to_string(ID) + ".fnt").isNull()) return;
  out.push_back(sheetFile());
}

void Font::loadGraphics() {
  letterSpacing = 0;
  if (isDefault) {
    fontScale = Engine::SCALE;
    font = std::make_shared<graphics::fonts::BitmapFont>();
    // defaultFont is set before loading, so other fonts fall back to this object even when its
    // files fail to load.
    defaultFont = font;
    const std::string path = "assets/graphics/default-font.fnt";
    try {
      auto xml = platform::XmlDocument::parse(platform::Assets::getText(path), path);
      auto bitmap = platform::Assets::getBitmapData("assets/graphics/default-font.png", true);
      font->loadAngelCode(bitmap, xml.root(), path);
    } catch (const rt::Error& e) {
      // Only text errors are swallowed; every other error reaches the caller.
      if (!e.isText()) throw;
      RT_TRACE("Default font: " + e.value().toString());
    }
    return;
  }
  fontScale = 1.0;
  auto data = Data::get();
  std::string key = std::to_string(ID);
  const std::string fontFile = "assets/graphics/" + Engine::IMG_BASE + "/font-" + key + ".fnt";
  rt::Value description = data->resourceAssets->get(key + ".fnt");
  // A font whose description is missing or unreadable keeps no glyphs of its own and
  // is reported; text drawn with it falls back to the default glyphs.
  if (description.isNull()) {
    RT_TRACE("Font " + sID + ": no description under " + key + ".fnt");
    font = nullptr;
    return;
  }
  try {
    auto xml = platform::XmlDocument::parse(description.toString(), fontFile);
    const GraphicFile sheet = sheetFile();
    auto image = data->getGraphicAsset(sheet.key, sheet.path);
    font = std::make_shared<graphics::fonts::BitmapFont>();
    font->loadAngelCode(image.as<platform::BitmapData>(), xml.root(), fontFile);
  } catch (const rt::Error& e) {
    if (!e.isText()) throw;
    RT_TRACE("Font " + sID + ": " + e.value().toString());
    // The font has no glyphs of its own after a failure, just as when the description is missing.
    font = nullptr;
  }
}

void Font::unloadGraphics() {
  // The font points at the default glyphs rather than at null.
  font = defaultFont;
  fontScale = 1.0;
  letterSpacing = 0;
  // Only the sheet image leaves the cache; the .fnt description stays, so loadGraphics can read it
  // again.
  Data::get()->resourceAssets->remove(std::to_string(ID) + ".png");
}

// The spacing is stored as an integer through rt::truncToInt.
void Font::setLetterSpacing(double spacing) { letterSpacing = rt::truncToInt(spacing); }

RT_REFLECT(Font, "com.quentyl.models.Font", Resource) {
  c.field("fontScale", &Font::fontScale)
      .field("letterSpacing", &Font::letterSpacing)
      .field("isDefault", &Font::isDefault)
      .method("getHeight", &Font::getHeight)
      .method("setLetterSpacing", &Font::setLetterSpacing);
}

}  // namespace com::quentyl::models
