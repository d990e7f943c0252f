#pragma once
// A text image from a fixed-cell font: every character of a character set has one
// cell of the same size in a font picture, the cells laid out row by row. Setting the
// text rebuilds the object's image (single line, or lines aligned left, right or
// centred); single glyphs can be had as images of their own. (The fonts of labels and
// of the drawing interface are graphics::fonts::BitmapFont.)

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/geom/Rectangle.h"

namespace com::quentyl::graphics {

class BitmapFont : public platform::Bitmap {
  RT_OBJECT(BitmapFont)
 public:
  static inline const std::string ALIGN_LEFT = "left";
  static inline const std::string ALIGN_RIGHT = "right";
  static inline const std::string ALIGN_CENTER = "center";
  static const std::string TEXT_SET1, TEXT_SET2, TEXT_SET25, TEXT_SET3, TEXT_SET4, TEXT_SET5, TEXT_SET6, TEXT_SET7,
      TEXT_SET8, TEXT_SET9, TEXT_SET10, TEXT_SET11;

  BitmapFont() = default;
  // The picture is the asset registry's image of that id (none when it has no such
  // image: nothing is drawn then).
  BitmapFont(const std::string& fontImageId, int32_t characterWidth, int32_t characterHeight,
             const std::string& characterSet, int32_t characterPerRow, int32_t xSpacing = 0, int32_t ySpacing = 0,
             int32_t xOffset = 0, int32_t yOffset = 0);

  // Stores the text (upper-cased when autoUpperCase) and rebuilds the image.
  const std::string& set_text(const std::string& text);
  const std::string& get_text() const { return _text; }
  void setText(const std::string& text, bool multiLine = false, int32_t characterSpacing = 0, int32_t lineSpacing = 0,
               const std::string& lineAlignment = ALIGN_LEFT, bool allowLowerCase = false);
  void buildBitmapFontText();
  // A new image object showing the glyph of the first character (empty for a blank).
  platform::BitmapPtr getCharacter(const std::string& character);
  // Copies the glyphs of the line into the target from (x, y); a blank advances a
  // cell, a character without a glyph is skipped without advancing.
  void pasteLine(platform::BitmapData& target, const std::string& line, int32_t x = 0, int32_t y = 0,
                 int32_t customSpacingX = 0);
  int32_t getLongestLine() const;
  // The text with only the characters that have a glyph, blanks and (unless stripped)
  // line breaks.
  std::string removeUnsupportedCharacters(bool stripLineBreaks = true) const;

  std::string align = ALIGN_LEFT;
  bool multiLine = false;
  bool autoUpperCase = true;
  int32_t customSpacingX = 0;
  int32_t customSpacingY = 0;
  std::string _text;
  platform::BitmapDataPtr fontSet;
  int32_t offsetX = 0, offsetY = 0;
  int32_t characterWidth = 0, characterHeight = 0;
  int32_t characterSpacingX = 0, characterSpacingY = 0;
  int32_t characterPerRow = 0;
  // The picture rectangle of each character code; null where a code has no glyph.
  std::vector<platform::RectanglePtr> grabData;

 private:
  const platform::Rectangle* glyphRect(char c) const;
  // A transparent image for text, or an empty one with a trace when the size is
  // beyond what an image may have.
  static platform::BitmapDataPtr textImage(int64_t width, int64_t height);
};

}  // namespace com::quentyl::graphics
