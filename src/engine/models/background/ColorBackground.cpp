/*
 * Draws a colour background by clearing the surface and filling the whole area with bgColor, with
 * its alpha bits dropped. TRANSPARENT returns before anything is cleared.
 */
#include "engine/models/background/ColorBackground.h"

#include "platform/display/Graphics.h"

namespace com::quentyl::models::background {

void ColorBackground::draw(platform::Graphics& g, int32_t, int32_t, int32_t width, int32_t height) {
  if (bgColor == TRANSPARENT) return;
  g.clear();
  // The mask keeps only the RGB bytes, so 0x80FF0000 fills as 0xFF0000.
  g.beginFill(static_cast<uint32_t>(bgColor) & 0xFFFFFF);
  g.drawRect(0, 0, width, height);
  g.endFill();
}

RT_REFLECT(ColorBackground, "com.quentyl.models.background.ColorBackground", Resource) {
  c.field("bgColor", &ColorBackground::bgColor);
}

}  // namespace com::quentyl::models::background
