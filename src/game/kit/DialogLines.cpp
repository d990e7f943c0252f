/*
 * Reads the Dialog and Dialog2 game attributes into the lines to show, writes them back, and draws
 * them centred on the stage. The font is picked from the engine's scale, and widths are measured
 * in that font and divided back into stage units. dialogLines decides how many lines there are,
 * and drawDialogLines places them by that count.
 */
#include "game/kit/DialogLines.h"

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts::kit {

using com::quentyl::Engine;
using com::quentyl::GameConfig;

std::vector<std::string> dialogLines(const rt::Value& dialog, const rt::Value& dialog2) {
  // Both values are compared as text, so only the exact string "none" hides a line; Dialog "none"
  // with Dialog2 "Hi" still gives two lines, the first being "none".
  const std::string first = dialog.toString(), second = dialog2.toString();
  if (second != "none") return {first, second};
  if (first != "none") return {first};
  return {};
}

std::vector<std::string> currentDialogLines() { return dialogLines(attribute("Dialog"), attribute("Dialog2")); }

void setDialog(const std::string& line1, const std::string& line2) {
  setAttribute("Dialog", rt::Value(line1));
  setAttribute("Dialog2", rt::Value(line2));
}

std::shared_ptr<com::quentyl::models::Font> dialogsTextFont() {
  const double scale = Engine::SCALE;
  // The scale is compared exactly, so a scale such as 2.5 gets no font, and callers must handle
  // the null.
  if (scale == 1 || scale == 1.5 || scale == 2 || scale == 3) return font(1150);
  if (scale == 4) return font(39);
  return nullptr;
}

double textWidth(const com::quentyl::models::Font* font, const std::string& text) {
  if (!font || !font->font) return 0;
  // The width is divided by the scale to turn drawn pixels into stage units; for example, 200 at
  // scale 2 gives 100.
  return font->font->getTextWidth(text) / Engine::SCALE;
}

// Text drawn in screen coordinates is centred on the stage, whatever the scene's width.
double centredX(const com::quentyl::models::Font* font, const std::string& text) {
  // For example, with a stage 480 wide and a text 100 wide, x = 240 - 50 = 190.
  return GameConfig::stageWidth() / 2 - textWidth(font, text) / 2;
}

void drawDialogLines(com::quentyl::graphics::G& g, const std::vector<std::string>& lines, double singleY, double firstY,
                     double secondY) {
  // Widths are measured with g's font, or with its default font when none is set.
  const com::quentyl::models::Font* font = g.font ? g.font.get() : g.defaultFont.get();
  // A list of zero lines, or of more than two, draws nothing.
  if (lines.size() == 1) {
    g.drawString(lines[0], centredX(font, lines[0]), singleY);
  } else if (lines.size() == 2) {
    g.drawString(lines[0], centredX(font, lines[0]), firstY);
    g.drawString(lines[1], centredX(font, lines[1]), secondY);
  }
}

}  // namespace scripts::kit
