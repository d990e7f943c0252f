// The pause behaviour's save menu: the slot texts, the menu with its three slot boxes
// and close button, saving into a slot, and the overwrite prompt.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/Design_77_77_PauseBehaviour2.h"
#include "game/ids/ActorTypes.h"
#include "game/kit/Behaviours.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SlotSummary.h"

namespace scripts {

using com::quentyl::Engine;

namespace {

// Every tile and actor of the save menu and the overwrite prompt goes on this one layer, and
// clearPanels removes tiles only from it.
constexpr const char* kLayer = "PauseLayer";
constexpr int32_t kFrameTileset = 936;
constexpr int32_t kSlotBox = 773, kCloseButton = 777, kYes = 433, kNo = 435;
// The pause menu's buttons, recycled when the save menu opens; _customEvent_CreatePauseMenuButtons
// brings them back after a save.
constexpr int32_t kPauseButtons[] = {actor::ResumeButton, actor::SaveUnavailableButton, actor::SaveButton,
                                     actor::QuitButton};
// Both close methods recycle all four types, so closing either the menu or the prompt also removes
// the other's actors.
constexpr int32_t kSaveMenuActors[] = {kSlotBox, kCloseButton, kNo, kYes};
// clearPanels clears rows 0 to 16 inclusive, which covers both panels (rows 2 to 12 and 4 to 10).
constexpr int kLastPanelRow = 16;

// The frame's tiles: the two ids an edge tile chooses from (the first at drawing
// scale 1.5), the corners and the inside.
struct EdgeTiles {
  int32_t first, second;
};
constexpr EdgeTiles kTop{10, 13}, kBottom{28, 31}, kLeft{18, 21}, kRight{20, 23};
constexpr int32_t kTopLeft = 9, kTopRight = 11, kBottomLeft = 27, kBottomRight = 29, kInside = 19;

// At Engine::SCALE exactly 1.5 every edge tile is the first id; at any other scale each tile is
// picked on its own, the first when randomInt(0, 1) returns 1 and the second otherwise, so an edge
// mixes the two.
int32_t edgeTile(const EdgeTiles& edge) {
  if (Engine::SCALE == 1.5) return edge.first;
  return com::quentyl::behavior::Script::randomInt(0, 1) == 1 ? edge.first : edge.second;
}

// Uses the same layer argument 1 as clearPanels' tileExistsAt and removeTileAt, so tiles drawn
// here are the ones cleared there.
void place(int row, int column, int32_t tile) {
  com::quentyl::behavior::Script::setTileAt(row, column, 1, kLayer, kFrameTileset, tile);
}

}  // namespace

// kit::assign writes the member and the named attribute together, so both stay in step.
void Design_77_77_PauseBehaviour2::setTileRow(double row) { kit::assign(*this, "_TileRow", _TileRow, row); }
void Design_77_77_PauseBehaviour2::setTileColumn(double column) {
  kit::assign(*this, "_TileColumn", _TileColumn, column);
}

// Corners go on the four extremes, edges run between the corners without covering them, and the
// inside fills rows top+1 to bottom-1 and columns left+1 to right-1; e.g. drawPanel(2, 12, 4, 27)
// gives a 24 by 11 frame around 22 by 9 inside tiles. With right == left + 1 or bottom == top + 1
// only corners and the other edges are drawn.
void Design_77_77_PauseBehaviour2::drawPanel(int top, int bottom, int left, int right) {
  place(top, left, kTopLeft);
  place(top, right, kTopRight);
  for (int c = left + 1; c < right; ++c) place(top, c, edgeTile(kTop));
  place(bottom, left, kBottomLeft);
  place(bottom, right, kBottomRight);
  for (int c = left + 1; c < right; ++c) place(bottom, c, edgeTile(kBottom));
  for (int r = top + 1; r < bottom; ++r) place(r, left, edgeTile(kLeft));
  for (int r = top + 1; r < bottom; ++r) place(r, right, edgeTile(kRight));
  // Counting from 0 makes _TileRow and _TileColumn hold offsets inside the panel; after the panel
  // above they end at 8 and 21.
  for (int r = 0; top + 1 + r < bottom; ++r) {
    setTileRow(r);
    for (int c = 0; left + 1 + c < right; ++c) {
      setTileColumn(c);
      place(top + 1 + r, left + 1 + c, kInside);
    }
  }
}

// Clears the whole block of columns 0 to lastColumn in rows 0 to 16, not a single panel's area, so
// one call removes every frame drawn by drawPanel inside it.
void Design_77_77_PauseBehaviour2::clearPanels(int lastColumn) {
  for (int r = 0; r <= kLastPanelRow; ++r) {
    for (int c = 0; c <= lastColumn; ++c) {
      setTileRow(r);
      setTileColumn(c);
      // Only existing tiles are removed, so empty cells of the block are skipped.
      if (tileExistsAt(r, c, 1, kLayer)) removeTileAt(r, c, 1, kLayer);
    }
  }
}

// Fills the scene, date, play time and death fields of slots 0 to 3 from kit::summarizeSlot; when
// _SceneNames is not a string map, the summaries get nullptr instead of the names.
void Design_77_77_PauseBehaviour2::_customEvent_CalcSaveSlotsText() {
  const auto names = _SceneNames.isStringMap() ? _SceneNames.stringMap() : nullptr;
  struct SlotFields {
    std::string *place, *date, *playTime;
    double* deaths;
    const char *placeName, *dateName, *playTimeName, *deathsName;
  };
  // Each row pairs a slot's members with their attribute names, so kit::assign updates field and
  // attribute in one call.
  const SlotFields slots[] = {
      {&_SSlot0Scene, &_SSlot0Date, &_SSlot0PlayTime, &_SSlot0Deaths, "_SSlot0Scene", "_SSlot0Date", "_SSlot0PlayTime",
       "_SSlot0Deaths"},
      {&_SSlot01Scene, &_SSlot01Date, &_SSlot01PlayTime, &_SSlot01Deaths, "_SSlot01Scene", "_SSlot01Date",
       "_SSlot01PlayTime", "_SSlot01Deaths"},
      {&_SSlot02Scene, &_SSlot02Date, &_SSlot02PlayTime, &_SSlot02Deaths, "_SSlot02Scene", "_SSlot02Date",
       "_SSlot02PlayTime", "_SSlot02Deaths"},
      {&_SSlot03Scene, &_SSlot03Date, &_SSlot03PlayTime, &_SSlot03Deaths, "_SSlot03Scene", "_SSlot03Date",
       "_SSlot03PlayTime", "_SSlot03Deaths"},
  };
  for (int n = 0; n < 4; ++n) {
    const auto summary = kit::summarizeSlot(n, names);
    const SlotFields& f = slots[n];
    // The death count is set to 0 before the other fields and to the summary's count last.
    kit::assign(*this, f.deathsName, *f.deaths, 0.0);
    kit::assign(*this, f.placeName, *f.place, summary.place);
    kit::assign(*this, f.dateName, *f.date, summary.date);
    kit::assign(*this, f.playTimeName, *f.playTime, summary.playTime);
    kit::assign(*this, f.deathsName, *f.deaths, summary.deaths);
  }
}

// The slot texts are recomputed before the slot boxes are created; then the pause buttons go and
// the panel (rows 2 to 12, columns 4 to 27) is drawn.
void Design_77_77_PauseBehaviour2::_customEvent_OpenSaveMenu() {
  _customEvent_CalcSaveSlotsText();
  for (int32_t type : kPauseButtons) kit::recycleLiveActorsOfType(type);
  drawPanel(2, 12, 4, 27);
  static constexpr const char* kSlotMessages[] = {"_customEvent_MakeSlot1", "_customEvent_MakeSlot2",
                                                  "_customEvent_MakeSlot3"};
  for (int n = 1; n <= 3; ++n) {
    // Boxes stack at x 47 with y 63, 108 and 153 for slots 1, 2 and 3.
    auto box = kit::createOnLayer(kSlotBox, 47, 63 + 45 * (n - 1), kLayer);
    // A box that fails to be created is skipped, and the other boxes are still made.
    if (!box) continue;
    // Each box first hears which slot it is, then _customEvent_MakeSaveBox and
    // _customEvent_MakeClickable, in that order, before it is scaled to 0.87 in x.
    box->shout(kSlotMessages[n - 1], nullptr);
    box->shout("_customEvent_MakeSaveBox", nullptr);
    box->shout("_customEvent_MakeClickable", nullptr);
    box->growTo(0.87, 1, 0);
  }
  // The close button sits at (390, 24) at half size.
  if (auto close = kit::createOnLayer(kCloseButton, 390, 24, kLayer)) close->growTo(0.5, 0.5, 0);
  kit::assign(*this, "_SaveMenuOpen", _SaveMenuOpen, true);
}

void Design_77_77_PauseBehaviour2::_customEvent_CloseSaveMenu() {
  kit::assign(*this, "_SaveMenuOpen", _SaveMenuOpen, false);
  for (int32_t type : kSaveMenuActors) kit::recycleLiveActorsOfType(type);
  // Clears columns 0 to 30, which takes in the menu panel's last column 27.
  clearPanels(30);
}

void Design_77_77_PauseBehaviour2::_customEvent_SaveGame1() { saveGame(1); }
void Design_77_77_PauseBehaviour2::_customEvent_SaveGame2() { saveGame(2); }
void Design_77_77_PauseBehaviour2::_customEvent_SaveGame3() { saveGame(3); }

// The menu is closed in both branches. A used slot is only recorded in _SelectedSaveSlot and the
// prompt opens; a free slot is saved at once by telling the scene's Inventory_Behaviour, e.g. slot
// 2 sends "_customEvent_SaveGame2", and the pause buttons are rebuilt.
void Design_77_77_PauseBehaviour2::saveGame(int slot) {
  _customEvent_CloseSaveMenu();
  if (kit::slotInUse(slot)) {
    kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, static_cast<double>(slot));
    _customEvent_OpenSaveConfPrompt();
    return;
  }
  sayToScene("Inventory_Behaviour", "_customEvent_SaveGame" + std::to_string(slot));
  _customEvent_CreatePauseMenuButtons();
}

// The prompt's panel spans rows 4 to 10 and columns 9 to 22, with yes at (180, 130) and no at
// (270, 130); the created actors are not kept, so the recycle by type in the close methods is what
// removes them.
void Design_77_77_PauseBehaviour2::_customEvent_OpenSaveConfPrompt() {
  _customEvent_CalcSaveSlotsText();
  kit::assign(*this, "_SaveConfPromptOpen", _SaveConfPromptOpen, true);
  drawPanel(4, 10, 9, 22);
  kit::createOnLayer(kYes, 180, 130, kLayer);
  kit::createOnLayer(kNo, 270, 130, kLayer);
}

void Design_77_77_PauseBehaviour2::_customEvent_CloseSaveConfPrompt() {
  kit::assign(*this, "_SaveConfPromptOpen", _SaveConfPromptOpen, false);
  for (int32_t type : kSaveMenuActors) kit::recycleLiveActorsOfType(type);
  clearPanels(31);
}

// The double _SelectedSaveSlot must equal 1, 2 or 3 exactly; for any other value the loop finds
// nothing and the prompt stays open without saving.
void Design_77_77_PauseBehaviour2::_customEvent_YesPressed() {
  for (int n = 1; n <= 3; ++n) {
    if (_SelectedSaveSlot != n) continue;
    sayToScene("Inventory_Behaviour", "_customEvent_SaveGame" + std::to_string(n));
    _customEvent_CloseSaveConfPrompt();
    _customEvent_CreatePauseMenuButtons();
    return;
  }
}

// Reopening runs _customEvent_OpenSaveMenu in full, so the slot texts are recomputed and the boxes
// and panel are made anew.
void Design_77_77_PauseBehaviour2::_customEvent_NoPressed() {
  _customEvent_CloseSaveConfPrompt();
  _customEvent_OpenSaveMenu();
}

}  // namespace scripts
