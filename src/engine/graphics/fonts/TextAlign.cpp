/*
 * Exposes the three alignment codes to the runtime reflection as static fields of TextAlign.
 */
#include "engine/graphics/fonts/TextAlign.h"

namespace com::quentyl::graphics::fonts {

RT_REFLECT(TextAlign, "com.quentyl.graphics.fonts.TextAlign", rt::Object) {
  c.staticField("LEFT", &TextAlign::LEFT)
      .staticField("RIGHT", &TextAlign::RIGHT)
      .staticField("CENTER", &TextAlign::CENTER);
}

}  // namespace com::quentyl::graphics::fonts
