// The title's panels: a frame of tiles drawn on the layer "Tiles" after the rows the
// panels use are cleared, the yes/no prompts with their buttons, and the settings and
// credits panels with their actors. Closing a panel recycles its actors and hides the
// tiles, which stay until the next panel clears them.

#include <initializer_list>
#include <tuple>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "game/screens/Title/SceneEvents_42Data.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;

namespace {

rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }

constexpr int32_t FRAME_TILESET = 936;
// The frame's tiles: corners, and the edges with their variants.
constexpr int TOP_LEFT = 9, TOP = 10, TOP_VARIANT = 13, TOP_RIGHT = 11, LEFT = 18, LEFT_VARIANT = 21, INSIDE = 19,
              RIGHT = 20, RIGHT_VARIANT = 23, BOTTOM_LEFT = 27, BOTTOM = 28, BOTTOM_VARIANT = 31, BOTTOM_RIGHT = 29;
// The rows and columns every panel's opening clears.
constexpr int CLEARED_FIRST_ROW = 7, CLEARED_ROWS = 11, CLEARED_COLUMNS = 32;

void setTile(int row, int column, int tile) { Script::setTileAt(row, column, 1, "Tiles", FRAME_TILESET, tile); }

// An edge tile: always the base tile at a drawing scale of exactly 1.5, otherwise the
// base or its variant at random.
int edgeTile(int base, int variant) {
  if (com::quentyl::Engine::SCALE == 1.5) return base;
  return Script::randomInt(0, 1) == 1 ? base : variant;
}

void showTiles(double alpha) { Script::fadeTileLayerTo(1, "Tiles", alpha, 0, linear()); }

void recycleEach(std::initializer_list<int32_t> types) {
  for (int32_t type : types) kit::recycleLiveActorsOfType(type);
}

}  // namespace

void SceneEvents_42::setFlag(const char* field, bool& flag, bool value) { kit::assign(*this, field, flag, value); }

ActorPtr SceneEvents_42::createOnMenu(int32_t type, double x, double y, const char* layer) {
  return kit::createOnLayer(type, x, y, layer);
}

// ---- The frame ------------------------------------------------------------------------

void SceneEvents_42::clearPanelArea() {
  for (int row = 0; row < CLEARED_ROWS; ++row) {
    kit::assign(*this, "_TileRow", _TileRow, static_cast<double>(row));
    for (int column = 0; column < CLEARED_COLUMNS; ++column) {
      kit::assign(*this, "_TileColumn", _TileColumn, static_cast<double>(column));
      const int r = row + CLEARED_FIRST_ROW;
      if (Script::tileExistsAt(r, column, 1, "Tiles")) Script::removeTileAt(r, column, 1, "Tiles");
    }
  }
}

// Corners and edges (top, bottom, left, right), then the inside, then the layer shown.
void SceneEvents_42::drawFrame(const title::Frame& f) {
  setTile(f.top, f.left, TOP_LEFT);
  setTile(f.top, f.right, TOP_RIGHT);
  for (int c = f.left + 1; c <= f.right - 1; ++c) setTile(f.top, c, edgeTile(TOP, TOP_VARIANT));
  setTile(f.bottom, f.left, BOTTOM_LEFT);
  setTile(f.bottom, f.right, BOTTOM_RIGHT);
  for (int c = f.left + 1; c <= f.right - 1; ++c) setTile(f.bottom, c, edgeTile(BOTTOM, BOTTOM_VARIANT));
  for (int r = f.top + 1; r <= f.bottom - 1; ++r) setTile(r, f.left, edgeTile(LEFT, LEFT_VARIANT));
  for (int r = f.top + 1; r <= f.bottom - 1; ++r) setTile(r, f.right, edgeTile(RIGHT, RIGHT_VARIANT));
  for (int row = 0; row <= f.bottom - f.top - 2; ++row) {
    kit::assign(*this, "_TileRow", _TileRow, static_cast<double>(row));
    for (int column = 0; column <= f.right - f.left - 2; ++column) {
      kit::assign(*this, "_TileColumn", _TileColumn, static_cast<double>(column));
      setTile(f.top + 1 + row, f.left + 1 + column, INSIDE);
    }
  }
  showTiles(1.0);
}

// ---- Prompts --------------------------------------------------------------------------

// The flag first, then the cleared rows, the yes and no buttons and the frame.
void SceneEvents_42::openPrompt(const title::Prompt& prompt) {
  setFlag(prompt.field, this->*prompt.open, true);
  clearPanelArea();
  createOnMenu(YES_BUTTON, 180, prompt.buttonsY, "Menu3");
  createOnMenu(NO_BUTTON, 272, prompt.buttonsY, "Menu3");
  drawFrame(prompt.frame);
}

void SceneEvents_42::closePrompt(const title::Prompt& prompt) {
  setFlag(prompt.field, this->*prompt.open, false);
  recycleEach({NO_BUTTON, YES_BUTTON, CLOSE_BUTTON});
  showTiles(0);
}

void SceneEvents_42::_customEvent_OpenConfPrompt() { openPrompt(title::CONFIRM_NEW_GAME); }
void SceneEvents_42::_customEvent_CloseConfPrompt() { closePrompt(title::CONFIRM_NEW_GAME); }
void SceneEvents_42::_customEvent_OpenTutorialPrompt() { openPrompt(title::TUTORIAL); }
void SceneEvents_42::_customEvent_CloseTutorialPrompt() { closePrompt(title::TUTORIAL); }
void SceneEvents_42::_customEvent_OpenLoadConfPrompt() { openPrompt(title::CONFIRM_LOAD); }
void SceneEvents_42::_customEvent_CloseLoadConfPrompt() { closePrompt(title::CONFIRM_LOAD); }
void SceneEvents_42::_customEvent_OpenDelConfPrompt() { openPrompt(title::CONFIRM_DELETE); }
void SceneEvents_42::_customEvent_CloseDelConfPrompt() { closePrompt(title::CONFIRM_DELETE); }

// ---- Settings and credits -------------------------------------------------------------

// The option boxes (effects, then music) are told their option and show its state; the
// close button stands at half size; the brightness buttons beside the value.
void SceneEvents_42::_customEvent_OpenSettings() {
  clearPanelArea();
  setFlag("_SettingsMenuOpen", _SettingsMenuOpen, true);
  for (auto [y, setUp, option] : {std::tuple{140.0, "_customEvent_SetPropertySFX", "OPT_SFXEnabled"},
                                  {160.0, "_customEvent_SetPropertyBGM", "OPT_BGMEnabled"}}) {
    if (auto box = createOnMenu(OPTION_BOX, 273, y, "Menu2")) {
      box->shout(setUp, nullptr);
      box->shout(kit::attributeIsTrue(option) ? "_customEvent_On" : "_customEvent_Off", nullptr);
    }
  }
  if (auto close = createOnMenu(CLOSE_BUTTON, 315, 99, "Menu2")) close->growTo(0.5, 0.5, 0, linear());
  createOnMenu(BRIGHTNESS_DOWN, 299, 187, "Menu2");
  createOnMenu(BRIGHTNESS_UP, 245, 187, "Menu2");
  drawFrame(title::SETTINGS_FRAME);
}

void SceneEvents_42::_customEvent_CloseSettings() {
  setFlag("_SettingsMenuOpen", _SettingsMenuOpen, false);
  recycleEach({OPTION_BOX, CLOSE_BUTTON, BRIGHTNESS_UP, BRIGHTNESS_DOWN});
  showTiles(0);
}

void SceneEvents_42::_customEvent_OpenCredits() {
  clearPanelArea();
  setFlag("_CreditsMenuOpen", _CreditsMenuOpen, true);
  if (auto close = createOnMenu(CLOSE_BUTTON, 435, 99, "Menu2")) close->growTo(0.5, 0.5, 0, linear());
  drawFrame(title::CREDITS_FRAME);
}

void SceneEvents_42::_customEvent_CloseCredits() {
  setFlag("_CreditsMenuOpen", _CreditsMenuOpen, false);
  recycleEach({CLOSE_BUTTON});
  showTiles(0);
}

}  // namespace scripts
