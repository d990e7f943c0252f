// The title's menu flow: the main-menu guard, hiding and showing the main menu, the
// tile-framed panels and prompts, the answers of the yes and no buttons by the prompt
// that is open, the close button, the settings (music, effects, brightness), the
// credits and quitting.

#include <initializer_list>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SoundOptions.h"
#include "game/scenes/SceneEvents_42.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;

namespace {

// Runs the title screen's menus on tile layer 1 "Tiles" and on a set of live actors. A main-menu
// press checks mainMenuShown, hides the main buttons and opens a panel. Opening a panel sets its
// open flag, clears the tile area, creates its button actors and draws a tile frame. The open
// flags then decide what the shared yes, no and close buttons do. Closing a panel clears its flag,
// recycles its button actors and fades the tile layer out, leaving the tiles in place for the next
// panel's clear. Option toggles and brightness steps are written as attributes and saved at once.
rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }

constexpr int32_t FRAME_TILESET = 936;
// The panel frame's tiles: corners, and the edges with their variants.
constexpr int TOP_LEFT = 9, TOP = 10, TOP_VARIANT = 13, TOP_RIGHT = 11, LEFT = 18, LEFT_VARIANT = 21, INSIDE = 19,
              RIGHT = 20, RIGHT_VARIANT = 23, BOTTOM_LEFT = 27, BOTTOM = 28, BOTTOM_VARIANT = 31, BOTTOM_RIGHT = 29;

// Every frame tile goes to layer 1 "Tiles" and is taken from tileset FRAME_TILESET, so all panels
// share one layer and one tileset.
void setTile(int row, int column, int tile) { Script::setTileAt(row, column, 1, "Tiles", FRAME_TILESET, tile); }

// An edge tile: always the base tile at a drawing scale of exactly 1.5, otherwise the
// base or its variant at random.
int edgeTile(int base, int variant) {
  // The comparison is exact, so a scale of 1.4999 or 2 still takes the random branch.
  if (com::quentyl::Engine::SCALE == 1.5) return base;
  // Each call draws anew, so neighbouring edge tiles mix the base tile and its variant about half
  // and half.
  return Script::randomInt(0, 1) == 1 ? base : variant;
}

// The fade takes zero seconds, so the layer appears or vanishes at once. Panels are hidden by this
// alpha, not by removing their tiles.
void showTiles(double alpha) { Script::fadeTileLayerTo(1, "Tiles", alpha, 0, linear()); }

// Each live actor of each listed type fades to alpha over 0.1 s and is sent the message. A type
// with no live actors adds nothing.
void toEveryLiveActor(std::initializer_list<int32_t> types, double alpha, const char* message) {
  for (int32_t type : types)
    kit::forEachLiveActorOfType(type, [alpha, message](const ActorPtr& a) {
      a->fadeTo(alpha, 0.1, linear());
      a->shout(message, nullptr);
    });
}

void recycleEach(std::initializer_list<int32_t> types) {
  for (int32_t type : types) kit::recycleLiveActorsOfType(type);
}

}  // namespace

// ---- The main menu ----------------------------------------------------------------

// The main-menu guard: while the new game's start sequence zooms toward the house the
// faded buttons still report clicks, and they are ignored too.
bool SceneEvents_42::mainMenuShown() const {
  // The settings, credits and quit presses return early unless this holds. Any single open flag,
  // or the zoom, makes it false.
  return !_IsZooming && !_LoadPromptOpen && !_TutPromptOpen && !_ConfPromptOpen && !_DeleteConfPromptOpen &&
         !_LoadConfPromptOpen && !_SettingsMenuOpen && !_CreditsMenuOpen;
}

void SceneEvents_42::menuClick() { kit::playOnChannel(MENU_CLICK_SOUND, MENU_CLICK_CHANNEL); }

// The flag is written through kit::assign with its attribute name, as every other member write in
// this file is.
void SceneEvents_42::setFlag(const char* field, bool& flag, bool value) { kit::assign(*this, field, flag, value); }

void SceneEvents_42::_customEvent_SettingsPressed() {
  if (!mainMenuShown()) return;
  menuClick();
  // The main buttons are made unclickable before the panel opens, so a second press cannot land on
  // them while the panel is up.
  _customEvent_HideMain();
  _customEvent_OpenSettings();
}

void SceneEvents_42::_customEvent_CreditsPressed() {
  if (!mainMenuShown()) return;
  menuClick();
  _customEvent_HideMain();
  _customEvent_OpenCredits();
}

void SceneEvents_42::_customEvent_QuitPressed() {
  if (!mainMenuShown()) return;
  menuClick();
  _customEvent_QuitGame();
}

void SceneEvents_42::_customEvent_QuitGame() { Script::exitGame(); }

void SceneEvents_42::_customEvent_HideMain() {
  toEveryLiveActor({NEW_GAME_BUTTON, CONTINUE_BUTTON, QUIT_BUTTON, SETTINGS_BUTTON, CREDITS_BUTTON}, 0,
                   "_customEvent_MakeNotClickable");
}

void SceneEvents_42::_customEvent_BackToMain() {
  toEveryLiveActor({CONTINUE_BUTTON, NEW_GAME_BUTTON, QUIT_BUTTON, SETTINGS_BUTTON, CREDITS_BUTTON}, 1,
                   "_customEvent_MakeClickable");
}

// ---- Panels -------------------------------------------------------------------------

ActorPtr SceneEvents_42::createOnMenu(int32_t type, double x, double y, const char* layer) {
  // This returns the created actor, and callers test it before using it.
  return kit::createOnLayer(type, x, y, layer);
}

void SceneEvents_42::clearPanelArea() {
  // Tiles are removed over rows 7 to 17 and columns 0 to 31, the region inside which every panel
  // here is drawn. _TileRow and _TileColumn follow the loop counted from 0, not from row 7.
  for (int row = 0; row <= 10; ++row) {
    kit::assign(*this, "_TileRow", _TileRow, static_cast<double>(row));
    for (int column = 0; column <= 31; ++column) {
      kit::assign(*this, "_TileColumn", _TileColumn, static_cast<double>(column));
      // The existence check comes first, so empty cells are skipped instead of removed.
      if (Script::tileExistsAt(row + 7, column, 1, "Tiles")) Script::removeTileAt(row + 7, column, 1, "Tiles");
    }
  }
}

// This expects top < bottom and left < right. For example, drawPanel(9, 14, 9, 22) puts corners at
// (9,9), (9,22), (14,9) and (14,22), and top and bottom edges over columns 10 to 21.
void SceneEvents_42::drawPanel(int top, int bottom, int left, int right) {
  setTile(top, left, TOP_LEFT);
  setTile(top, right, TOP_RIGHT);
  for (int c = left + 1; c <= right - 1; ++c) setTile(top, c, edgeTile(TOP, TOP_VARIANT));
  setTile(bottom, left, BOTTOM_LEFT);
  setTile(bottom, right, BOTTOM_RIGHT);
  for (int c = left + 1; c <= right - 1; ++c) setTile(bottom, c, edgeTile(BOTTOM, BOTTOM_VARIANT));
  for (int r = top + 1; r <= bottom - 1; ++r) setTile(r, left, edgeTile(LEFT, LEFT_VARIANT));
  for (int r = top + 1; r <= bottom - 1; ++r) setTile(r, right, edgeTile(RIGHT, RIGHT_VARIANT));
  // The interior fill runs bottom - top - 1 rows by right - left - 1 columns. For 9..14 by 9..22
  // that is 4 rows of 12 tiles, at rows 10 to 13 and columns 10 to 21.
  for (int row = 0; row <= bottom - top - 2; ++row) {
    kit::assign(*this, "_TileRow", _TileRow, static_cast<double>(row));
    for (int column = 0; column <= right - left - 2; ++column) {
      kit::assign(*this, "_TileColumn", _TileColumn, static_cast<double>(column));
      setTile(top + 1 + row, left + 1 + column, INSIDE);
    }
  }
  // The layer is made fully visible only after every tile is placed, undoing the alpha 0 left by
  // the last close.
  showTiles(1.0);
}

// A yes/no prompt: its flag, the yes and no buttons at the height given, its frame.
void SceneEvents_42::openPrompt(const char* field, bool& flag, double buttonsY, int bottom) {
  // The flag is set first, so mainMenuShown is already false when the buttons appear.
  setFlag(field, flag, true);
  clearPanelArea();
  createOnMenu(YES_BUTTON, 180, buttonsY, "Menu3");
  createOnMenu(NO_BUTTON, 272, buttonsY, "Menu3");
  // Every prompt frame spans columns 9 to 22 from row 9 down to bottom, with the yes button left
  // of the no button at x 180 and 272.
  drawPanel(9, bottom, 9, 22);
}

void SceneEvents_42::closePrompt(const char* field, bool& flag) {
  setFlag(field, flag, false);
  // Close-button actors are recycled here too, although openPrompt never creates one.
  recycleEach({NO_BUTTON, YES_BUTTON, CLOSE_BUTTON});
  showTiles(0);
}

// The confirm and tutorial prompts end at row 14 with buttons at y 189. The load and delete
// confirmations are one row taller, ending at row 15 with buttons at y 205.
void SceneEvents_42::_customEvent_OpenConfPrompt() { openPrompt("_ConfPromptOpen", _ConfPromptOpen, 189, 14); }
void SceneEvents_42::_customEvent_CloseConfPrompt() { closePrompt("_ConfPromptOpen", _ConfPromptOpen); }
void SceneEvents_42::_customEvent_OpenTutorialPrompt() { openPrompt("_TutPromptOpen", _TutPromptOpen, 189, 14); }
void SceneEvents_42::_customEvent_CloseTutorialPrompt() { closePrompt("_TutPromptOpen", _TutPromptOpen); }
void SceneEvents_42::_customEvent_OpenLoadConfPrompt() {
  openPrompt("_LoadConfPromptOpen", _LoadConfPromptOpen, 205, 15);
}
void SceneEvents_42::_customEvent_CloseLoadConfPrompt() { closePrompt("_LoadConfPromptOpen", _LoadConfPromptOpen); }
void SceneEvents_42::_customEvent_OpenDelConfPrompt() {
  openPrompt("_DeleteConfPromptOpen", _DeleteConfPromptOpen, 205, 15);
}
void SceneEvents_42::_customEvent_CloseDelConfPrompt() { closePrompt("_DeleteConfPromptOpen", _DeleteConfPromptOpen); }

// ---- Answers --------------------------------------------------------------------------

void SceneEvents_42::_customEvent_YesPressed() {
  menuClick();
  RT_TRACE(std::string("YesPressed,vares are: TutPr=") + (_TutPromptOpen ? "true" : "false") +
           "; ConfPro=" + (_ConfPromptOpen ? "true" : "false"));
  // The branches are tried in order and at most one runs. Each pair of tests needs its own
  // prompt's flag set and the paired one clear, so with both the tutorial and confirm flags set
  // the first two branches are skipped.
  if (_TutPromptOpen && !_ConfPromptOpen) {
    _customEvent_CloseTutorialPrompt();
    kit::setAttribute("TutorialEnabled", true);
    _customEvent_StartNewGame();
  } else if (!_TutPromptOpen && _ConfPromptOpen) {
    _customEvent_CloseConfPrompt();
    _customEvent_StartNewGame();
  } else if (!_DeleteConfPromptOpen && _LoadConfPromptOpen) {
    _customEvent_CloseLoadConfPrompt();
    // A _SelectedSaveSlot other than 1, 2 or 3 loads nothing, though the prompt is still closed.
    if (_SelectedSaveSlot == 1) _customEvent_LoadSlot1();
    else if (_SelectedSaveSlot == 2) _customEvent_LoadSlot2();
    else if (_SelectedSaveSlot == 3) _customEvent_LoadSlot3();
  } else if (!_LoadConfPromptOpen && _DeleteConfPromptOpen) {
    _customEvent_CloseDelConfPrompt();
    _customEvent_DeleteSaveSlot();
    // After a delete the load prompt opens again, instead of returning to the main menu.
    _customEvent_OpenLoadPrompt();
  }
}

void SceneEvents_42::_customEvent_NoPressed() {
  menuClick();
  // Answering no to the tutorial prompt still starts a new game, only with TutorialEnabled false.
  if (_TutPromptOpen && !_ConfPromptOpen) {
    _customEvent_CloseTutorialPrompt();
    kit::setAttribute("TutorialEnabled", false);
    _customEvent_StartNewGame();
  } else if (!_TutPromptOpen && _ConfPromptOpen) {
    _customEvent_CloseConfPrompt();
    _customEvent_BackToMain();
  } else if (!_DeleteConfPromptOpen && _LoadConfPromptOpen) {
    // The value 5 matches none of the slot branches in _customEvent_YesPressed.
    kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, 5.0);
    _customEvent_CloseLoadConfPrompt();
    _customEvent_OpenLoadPrompt();
  } else if (!_LoadConfPromptOpen && _DeleteConfPromptOpen) {
    kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, 5.0);
    _customEvent_CloseDelConfPrompt();
    _customEvent_OpenLoadPrompt();
  }
}

void SceneEvents_42::_customEvent_Close() {
  // The flags count as 0 or 1 in the sum. With only settings open, open is 1, so the settings
  // close and the main menu returns. With none or two open, nothing happens.
  const int open = _SettingsMenuOpen + _ConfPromptOpen + _TutPromptOpen + _LoadPromptOpen + _CreditsMenuOpen;
  if (open != 1) return;
  if (_SettingsMenuOpen) _customEvent_CloseSettings();
  if (_ConfPromptOpen) _customEvent_CloseConfPrompt();
  if (_TutPromptOpen) _customEvent_CloseTutorialPrompt();
  if (_LoadPromptOpen) _customEvent_CloseLoadPrompt();
  if (_CreditsMenuOpen) _customEvent_CloseCredits();
  // The main buttons come back only after the one open panel has been closed.
  _customEvent_BackToMain();
}

// ---- Settings and credits -------------------------------------------------------------

void SceneEvents_42::_customEvent_OpenSettings() {
  clearPanelArea();
  setFlag("_SettingsMenuOpen", _SettingsMenuOpen, true);
  // The two rows are y 140 for the effects box and y 160 for the music box, each with the message
  // that sets it up and the attribute it shows.
  for (auto [y, setUp, option] : {std::tuple{140.0, "_customEvent_SetPropertySFX", "OPT_SFXEnabled"},
                                  {160.0, "_customEvent_SetPropertyBGM", "OPT_BGMEnabled"}}) {
    if (auto box = createOnMenu(OPTION_BOX, 273, y, "Menu2")) {
      box->shout(setUp, nullptr);
      // Each box first gets its setup message, then On or Off according to the saved attribute at
      // the time of opening.
      box->shout(kit::attributeIsTrue(option) ? "_customEvent_On" : "_customEvent_Off", nullptr);
    }
  }
  // The close button is scaled to half size at once, in zero seconds.
  if (auto close = createOnMenu(CLOSE_BUTTON, 315, 99, "Menu2")) close->growTo(0.5, 0.5, 0, linear());
  createOnMenu(BRIGHTNESS_DOWN, 299, 187, "Menu2");
  createOnMenu(BRIGHTNESS_UP, 245, 187, "Menu2");
  // The settings frame spans rows 7 to 14 and columns 9 to 22, inside the area that clearPanelArea
  // cleared.
  drawPanel(7, 14, 9, 22);
}

void SceneEvents_42::_customEvent_CloseSettings() {
  setFlag("_SettingsMenuOpen", _SettingsMenuOpen, false);
  recycleEach({OPTION_BOX, CLOSE_BUTTON, BRIGHTNESS_UP, BRIGHTNESS_DOWN});
  showTiles(0);
}

void SceneEvents_42::_customEvent_OpenCredits() {
  clearPanelArea();
  setFlag("_CreditsMenuOpen", _CreditsMenuOpen, true);
  // The credits close button sits further right, at x 435, to fit the wider frame over columns 1
  // to 30.
  if (auto close = createOnMenu(CLOSE_BUTTON, 435, 99, "Menu2")) close->growTo(0.5, 0.5, 0, linear());
  drawPanel(7, 16, 1, 30);
}

void SceneEvents_42::_customEvent_CloseCredits() {
  setFlag("_CreditsMenuOpen", _CreditsMenuOpen, false);
  recycleEach({CLOSE_BUTTON});
  showTiles(0);
}

// Switches the option, saves, and lets every option box show the new state; music and
// effects apply at once to their channels.
void SceneEvents_42::toggleOption(const char* attribute) {
  // Any value that is not true reads as false, so the first toggle of an unset option turns it on.
  const bool on = !kit::attributeIsTrue(attribute);
  kit::setAttribute(attribute, on);
  // Comparing against std::string tests the text, not the pointer, so any caller's copy of the
  // name matches.
  if (attribute == std::string("OPT_BGMEnabled")) kit::setMusicVolume(on ? 1 : 0);
  if (attribute == std::string("OPT_SFXEnabled")) kit::setEffectsVolume(on ? 1 : 0);
  // The save comes before the boxes are told to re-evaluate, and the boxes show the new state
  // after it.
  _customEvent_SaveGame();
  // Every live option box is told to re-evaluate, not only the one pressed.
  kit::forEachLiveActorOfType(OPTION_BOX, [](const ActorPtr& box) { box->shout("_customEvent_EvalState", nullptr); });
}

void SceneEvents_42::_customEvent_BGMBoxPressed() { toggleOption("OPT_BGMEnabled"); }
void SceneEvents_42::_customEvent_SFXBoxPressed() { toggleOption("OPT_SFXEnabled"); }
void SceneEvents_42::_customEvent_PathBoxPressed() { toggleOption("OPT_Path"); }

// Brightness moves by 5 toward the range 75 to 100 (a larger value is darker); a value
// that is no number stays.
void SceneEvents_42::changeBrightness(double step) {
  const rt::Value value = kit::attribute("Brightness");
  if (!kit::holdsNumber(value)) return;
  const double now = value.isInt() ? value.intValue() : value.floatValue();
  // The range test is made before the step is added. For example, 80 with step -5 becomes 75; at
  // 75 a further -5 is refused, and at 100 a further +5 is refused.
  if (step < 0 ? now > 75 : now < 100) {
    // An integer stays an integer and a float stays a float. Nothing is saved when the step is
    // refused.
    kit::setAttribute("Brightness", value.isInt() ? rt::Value(static_cast<int32_t>(now + step)) : rt::Value(now + step));
    _customEvent_SaveGame();
  }
}

// Increasing the brightness lowers the value, since a larger value is darker.
void SceneEvents_42::_customEvent_IncreaseBrightness() { changeBrightness(-5); }
void SceneEvents_42::_customEvent_DecreaseBrightness() { changeBrightness(+5); }

}  // namespace scripts
