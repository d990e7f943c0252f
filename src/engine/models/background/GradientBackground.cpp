/*
 * Draws a vertical gradient from topColor to bottomColor over the whole area after clearing the
 * surface, and registers both colours for reflection.
 */
#include "engine/models/background/GradientBackground.h"

#include "platform/display/Graphics.h"

namespace com::quentyl::models::background {

void GradientBackground::draw(platform::Graphics& g, int32_t, int32_t, int32_t width, int32_t height) {
  // A rotation of pi/2 turns the gradient box so the colours run from top to bottom rather than
  // from left to right.
  platform::Matrix box = platform::Graphics::createGradientBox(width, height, 3.141592653589793 / 2, 0, 0);
  g.clear();
  // Ratios 0 and 255 put the top colour at one end and the bottom colour at the other; the alpha
  // bits of both colours are dropped.
  g.beginGradientFill({static_cast<uint32_t>(topColor) & 0xFFFFFF, static_cast<uint32_t>(bottomColor) & 0xFFFFFF},
                      {100, 100}, {0, 255}, box);
  g.drawRect(0, 0, width, height);
  g.endFill();
}

RT_REFLECT(GradientBackground, "com.quentyl.models.background.GradientBackground", Resource) {
  c.field("topColor", &GradientBackground::topColor).field("bottomColor", &GradientBackground::bottomColor);
}

}  // namespace com::quentyl::models::background
