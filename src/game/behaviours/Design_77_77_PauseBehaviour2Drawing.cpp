// The pause behaviour's texts, drawn every frame in screen coordinates: the save
// menu's heading and the three manual slots while the menu is open, the overwrite
// question while its prompt is open.

#include "engine/graphics/G.h"
#include "engine/models/Font.h"
#include "game/behaviours/Design_77_77_PauseBehaviour2.h"
#include "game/kit/DialogLines.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "game/kit/SlotSummary.h"

namespace scripts {

using com::quentyl::graphics::G;

namespace {

// The fonts are kit::font ids: heading and question, slot label, and slot details.
constexpr int32_t kHeadingFont = 39, kLabelFont = 1171, kDetailFont = 1170;
// Slot n is drawn 45 * (n - 1) below slot 1, so slot 3 is offset by 90.
constexpr double kRowSpacing = 45;

// Measures with the default font when none is set, so the width matches what drawString uses.
const com::quentyl::models::Font* current(const G& g) { return g.font ? g.font.get() : g.defaultFont.get(); }

void drawAt(G& g, int32_t font, const std::string& text, double x, double y) {
  g.setFont(kit::font(font));
  g.drawString(text, x, y);
}
// Example: a label 40 wide centred on 108 starts at x 88.
void drawCentredOn(G& g, int32_t font, const std::string& text, double x, double y) {
  g.setFont(kit::font(font));
  g.drawString(text, x - kit::textWidth(current(g), text) / 2, y);
}
// The text ends at x, so numbers of any width line up on one edge.
void drawRightEdgeAt(G& g, int32_t font, const std::string& text, double x, double y) {
  g.setFont(kit::font(font));
  g.drawString(text, x - kit::textWidth(current(g), text), y);
}

// Heading font, full opacity and origin reset before each block of text.
void startText(G& g) {
  g.setFont(kit::font(kHeadingFont));
  g.alpha = 1;
  g.moveTo(0, 0);
}

}  // namespace

// Both blocks can draw in the same frame when both flags are set.
void Design_77_77_PauseBehaviour2::draw(G& g) {
  if (_SaveMenuOpen) {
    startText(g);
    const std::string heading = "Choose save slot:";
    // Centred with the heading font that startText has just set.
    drawAt(g, kHeadingFont, heading, kit::centredX(current(g), heading), 35);
    for (int n = 1; n <= 3; ++n) drawSlot(g, n);
  }
  if (_SaveConfPromptOpen) {
    startText(g);
    const std::string question = "Overwrite Save Slot " + kit::numberText(_SelectedSaveSlot) + " ?";
    drawAt(g, kHeadingFont, question, kit::centredX(current(g), question), 65);
  }
}

void Design_77_77_PauseBehaviour2::drawSlot(G& g, int slot) {
  const double d = kRowSpacing * (slot - 1);
  const std::string label = "SLOT " + std::to_string(slot);
  // A free slot shows only its label and "No data".
  if (!kit::slotInUse(slot)) {
    drawCentredOn(g, kLabelFont, label, 108, 67.75 + d);
    drawAt(g, kHeadingFont, "No data", 150, 68 + d);
    return;
  }
  // Slot n reads the _SSlot0n fields; the _SSlot0 fields are not drawn here.
  const std::string* place[] = {&_SSlot01Scene, &_SSlot02Scene, &_SSlot03Scene};
  const std::string* date[] = {&_SSlot01Date, &_SSlot02Date, &_SSlot03Date};
  const std::string* playTime[] = {&_SSlot01PlayTime, &_SSlot02PlayTime, &_SSlot03PlayTime};
  const double deaths[] = {_SSlot01Deaths, _SSlot02Deaths, _SSlot03Deaths};
  const int i = slot - 1;
  drawAt(g, kHeadingFont, *place[i], 150, 68 + d);
  drawCentredOn(g, kLabelFont, label, 108, 67.75 + d);
  drawAt(g, kDetailFont, "Date: ", 302, 67 + d);
  drawRightEdgeAt(g, kDetailFont, *date[i], 403, 67 + d);
  drawAt(g, kDetailFont, "Play Time: ", 302, 76 + d);
  drawRightEdgeAt(g, kDetailFont, *playTime[i], 375, 76 + d);
  // Deaths share the play-time row, right-aligned at 403 like the date.
  drawRightEdgeAt(g, kDetailFont, kit::numberText(deaths[i]), 403, 76 + d);
}

}  // namespace scripts
