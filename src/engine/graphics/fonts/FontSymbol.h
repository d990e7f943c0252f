#pragma once
// One glyph of a bitmap font: its tile in the font's sheet, offsets and advance.

#include <cstdint>

#include "runtime/Reflect.h"

namespace com::quentyl::graphics::fonts {

class FontSymbol : public rt::Object {
  RT_OBJECT(FontSymbol)
 public:
  FontSymbol() = default;
  FontSymbol(int32_t tileID, int32_t xoffset, int32_t yoffset, int32_t xadvance)
      : tileID(tileID), xoffset(xoffset), yoffset(yoffset), xadvance(xadvance) {}
  int32_t tileID = 0;
  int32_t xoffset = 0;
  int32_t yoffset = 0;
  int32_t xadvance = 0;
};

}  // namespace com::quentyl::graphics::fonts
