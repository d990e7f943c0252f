#pragma once
// One glyph of a bitmap font: its tile in the font's sheet, its offsets from the pen
// and the line's top, and how far the pen moves after it (pixels of the font image).

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::graphics::fonts {

class FontSymbol : public rt::Object {
  RT_OBJECT(FontSymbol)
 public:
  FontSymbol() = default;
  FontSymbol(int32_t tileID, int32_t xoffset, int32_t yoffset, int32_t xadvance)
      : xoffset(xoffset), yoffset(yoffset), xadvance(xadvance), tileID(tileID) {}
  int32_t xoffset = 0;
  int32_t yoffset = 0;
  int32_t xadvance = 0;
  int32_t tileID = 0;
};

using FontSymbolPtr = std::shared_ptr<FontSymbol>;

}  // namespace com::quentyl::graphics::fonts
