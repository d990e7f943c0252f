/*
 * Registers FontSymbol's tile and offset fields with the runtime reflection under its dotted name,
 * so scripts can read and write them.
 */
#include "engine/graphics/fonts/FontSymbol.h"

namespace com::quentyl::graphics::fonts {

RT_REFLECT(FontSymbol, "com.quentyl.graphics.fonts.FontSymbol", rt::Object) {
  c.field("tileID", &FontSymbol::tileID)
      .field("xoffset", &FontSymbol::xoffset)
      .field("yoffset", &FontSymbol::yoffset)
      .field("xadvance", &FontSymbol::xadvance);
}

}  // namespace com::quentyl::graphics::fonts
