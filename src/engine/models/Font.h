#pragma once
// A bitmap font resource: its glyph table, drawing scale and letter spacing. Game
// fonts read their description from Data's asset cache ("<id>.fnt") and their glyph
// image from the current image set; the default font (id -1) reads
// assets/graphics/default-font.fnt and .png and is drawn at the drawing scale.

#include <cstdint>
#include <string>

#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Resource.h"

namespace com::quentyl::models {

class Font : public Resource {
  RT_OBJECT(Font)
 public:
  Font() = default;
  // Loads the glyphs at once, whether or not the atlas is active.
  Font(int32_t ID, int32_t atlasID, std::string name, bool isDefault);

  void loadGraphics() override;
  void graphicFiles(std::vector<GraphicFile>& out) const override;
  // A font loads its glyphs as it is made, whatever its atlas.
  bool graphicsLoadAtCreation() const override { return true; }
  // The image of the font's glyphs.
  GraphicFile sheetFile() const;
  void unloadGraphics() override;
  int32_t getHeight() const { return font ? font->getFontHeight() : 0; }
  void setLetterSpacing(double spacing);

  graphics::fonts::BitmapFontPtr font;
  double fontScale = 1.0;
  int32_t letterSpacing = 0;
  bool isDefault = false;

  // The default font's glyphs, once it has loaded.
  static inline graphics::fonts::BitmapFontPtr defaultFont;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace com::quentyl::models
