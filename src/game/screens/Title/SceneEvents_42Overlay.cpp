// The title's texts, drawn every frame on the layer "Menu3": the text of every prompt
// or panel that is open (in a fixed order, each over the ones before), and the footer
// while the new game's zoom does not run.

#include <span>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/models/Font.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "game/screens/Title/SceneEvents_42Data.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::graphics::G;

namespace {

constexpr int32_t PROMPT_FONT = 39, LABEL_FONT = 1171, DETAIL_FONT = 1170, CREDITS_FONT = 1203, FOOTER_FONT = 764;

enum class Align { Left, Centre, Right };
// Where a text stands: left at x, centred on x, or right-aligned at x. Centres given
// as fractions of the scene's width are below 1.
struct Place {
  Align align;
  double x, y;
};

void useFont(G& g, int32_t id) { g.setFont(kit::font(id)); }

// Converts a fraction of the scene's width to an x position; a fraction of 0.5 on a scene 480 wide
// gives 240.
double sceneFraction(double f) { return Script::getSceneWidth() * f; }

// Draws the text in the font (made current), placed by its width in that font.
void put(G& g, int32_t fontId, const std::string& text, Place at) {
  auto font = kit::font(fontId);
  g.setFont(font);
  const double w = kit::textWidth(font.get(), text);
  // The width in the current font moves the start point: a text 40 wide centred at 240 starts at
  // 220, and one right-aligned at 411 starts at 371.
  const double x = at.align == Align::Left ? at.x : at.align == Align::Centre ? at.x - w / 2 : at.x - w;
  g.drawString(text, x, at.y);
}

void centred(G& g, int32_t font, const std::string& text, double y, double fraction = 0.5) {
  put(g, font, text, {Align::Centre, sceneFraction(fraction), y});
}

// Sets alpha back to 1 at the start of each block, so every block is drawn fully opaque whatever
// alpha the graphics held before.
void block(G& g, int32_t font) {
  useFont(g, font);
  g.alpha = 1.0;
}

// A slot counts as holding data only when its attribute is a string map with "SaveDate"; any other
// value counts as empty.
bool slotHasData(int slot) {
  const rt::Value map = kit::attribute("SaveSlot" + std::to_string(slot));
  return map.isStringMap() && map.stringMap()->exists("SaveDate");
}

// A block of centred lines in the prompt font.
void centredLines(G& g, std::span<const title::CentredLine> lines) {
  block(g, PROMPT_FONT);
  for (const auto& line : lines) centred(g, PROMPT_FONT, line.text, line.y);
}

}  // namespace

void SceneEvents_42::drawOverlay(G& g) {
  // The layer is chosen before anything is drawn, so every text below goes to layer 1 of "Menu3".
  Script::setDrawingLayer(1, "Menu3");
  if (_ConfPromptOpen) centredLines(g, title::CONFIRM_NEW_GAME_TEXT);
  if (_LoadPromptOpen) {
    block(g, PROMPT_FONT);
    centred(g, PROMPT_FONT, "Choose game to load", 110);
    // These arrays are indexed by slot 0 to 3; the strings are read through pointers, while the
    // death counts are copied.
    const std::string* scene[] = {&_SSlot0Scene, &_SSlot01Scene, &_SSlot02Scene, &_SSlot03Scene};
    const std::string* date[] = {&_SSlot0Date, &_SSlot01Date, &_SSlot02Date, &_SSlot03Date};
    const std::string* playTime[] = {&_SSlot0PlayTime, &_SSlot01PlayTime, &_SSlot02PlayTime, &_SSlot03PlayTime};
    const double deaths[] = {_SSlot0Deaths, _SSlot01Deaths, _SSlot02Deaths, _SSlot03Deaths};
    for (int slot = 0; slot <= 3; ++slot) {
      // Rows are 30 apart, so slot 2 sits at 196; each slot's second line of details is drawn 9
      // lower.
      const double b = 136 + 30 * slot;
      const std::string label = slot == 0 ? "AUTO" : "SLOT " + std::to_string(slot);
      // An empty slot shows only "No data" and its label, and skips the scene, date, play time and
      // deaths texts.
      if (!slotHasData(slot)) {
        put(g, PROMPT_FONT, "No data", {Align::Left, 120, b + 0.5});
        put(g, LABEL_FONT, label, {Align::Centre, 73, b});
        continue;
      }
      put(g, PROMPT_FONT, *scene[slot], {Align::Left, 120, b + 0.5});
      put(g, LABEL_FONT, label, {Align::Centre, 73, b});
      put(g, DETAIL_FONT, "Date: ", {Align::Left, 310, b});
      put(g, DETAIL_FONT, *date[slot], {Align::Right, 411, b});
      put(g, DETAIL_FONT, "Play Time: ", {Align::Left, 310, b + 9});
      put(g, DETAIL_FONT, *playTime[slot], {Align::Right, 380, b + 9});
      put(g, DETAIL_FONT, kit::numberText(deaths[slot]), {Align::Right, 411, b + 9});
    }
  }
  if (_SettingsMenuOpen) {
    block(g, PROMPT_FONT);
    centred(g, PROMPT_FONT, "OPTIONS", 110);
    put(g, PROMPT_FONT, "Sound FX", {Align::Left, 165, 140});
    put(g, PROMPT_FONT, "Music", {Align::Left, 165, 160});
    put(g, PROMPT_FONT, "Shadows", {Align::Left, 165, 180});
    // The stored brightness is shown on a 0 to 5 scale: 75 shows 0, 80 shows 1 and 100 shows 5.
    put(g, PROMPT_FONT, kit::numberText(kit::attributeNumber("Brightness") / 5 - 15), {Align::Left, 277, 187});
    put(g, PROMPT_FONT, "intensity", {Align::Left, 165, 195});
  }
  if (_TutPromptOpen) centredLines(g, title::TUTORIAL_TEXT);
  if (_LoadConfPromptOpen) centredLines(g, title::CONFIRM_LOAD_TEXT);
  if (_DeleteConfPromptOpen) {
    block(g, PROMPT_FONT);
    centred(g, PROMPT_FONT, "Delete \"Save Slot " + kit::numberText(_SelectedSaveSlot) + "\" ?", 140);
    // Only manual slots 1 to 3 can be deleted; the loop starts at 1, so the null entries for slot
    // 0 are never read.
    const std::string* scene[] = {nullptr, &_SSlot01Scene, &_SSlot02Scene, &_SSlot03Scene};
    const std::string* date[] = {nullptr, &_SSlot01Date, &_SSlot02Date, &_SSlot03Date};
    const std::string* playTime[] = {nullptr, &_SSlot01PlayTime, &_SSlot02PlayTime, &_SSlot03PlayTime};
    for (int slot = 1; slot <= 3; ++slot) {
      // Only the selected slot's details are drawn; a selection outside 1 to 3, such as the 5 set
      // after a deletion, draws only the heading.
      if (_SelectedSaveSlot != slot) continue;
      put(g, PROMPT_FONT, *scene[slot], {Align::Left, 142, 155});
      put(g, PROMPT_FONT, "Date: " + *date[slot], {Align::Left, 142, 170});
      put(g, PROMPT_FONT, "Play Time: " + *playTime[slot], {Align::Left, 142, 185});
    }
  }
  if (_CreditsMenuOpen) {
    block(g, PROMPT_FONT);
    centred(g, PROMPT_FONT, "CREDITS", 110);
    // Each credits line carries its own centre as a fraction of the scene's width, so lines can
    // stand in different columns.
    for (const auto& line : title::CREDITS) centred(g, CREDITS_FONT, line.text, line.y, line.centre);
  }
}

void SceneEvents_42::drawFooter(G& g) {
  // The footer is hidden for the whole start sequence, since beginStartSequence sets _IsZooming.
  if (_IsZooming) return;
  useFont(g, FOOTER_FONT);
  g.alpha = 1.0;
  Script::setDrawingLayer(1, "Menu3");
  g.drawString(title::FOOTER, 5, 260);
}

}  // namespace scripts
