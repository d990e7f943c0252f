#pragma once
// The bitmap font built into the program, so that a label can show text when the
// game data defines no font. Its glyphs are records in one text constant; on request
// they are painted white on transparent into a pixelizer image (one 7-pixel cell per
// glyph, a grey background around the cells), loaded into a BitmapFont and stored in
// the font registry as "default".
//
// A record is the character, its width w and height h (one decimal digit each), then
// w x h bits ("1" set), row by row from the top. The 96 records follow the character
// codes from the blank to the tilde, except that the places of the backslash and the
// backquote hold a second "}" and a second "'", and the backslash (a hollow box)
// comes last. Glyphs are 6 pixels high, the five with descenders (g, j, p, q, y) 7;
// each glyph's last column is the gap before the next.

#include "runtime/Reflect.h"

namespace com::quentyl::graphics::fonts {

class DefaultFontGenerator : public rt::Object {
  RT_OBJECT(DefaultFontGenerator)
 public:
  static const char* const fontData;
  // Builds the font and stores it as "default", replacing any font of that name.
  static void generateAndStoreDefaultFont();
};

}  // namespace com::quentyl::graphics::fonts
