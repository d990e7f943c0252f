/*
 * Pauses and resumes the room and builds the pause menu. init fills _SceneNames with each scene
 * name's saved-place name from ROOM_NAMES, listens for the "Pause" key, and registers drawing. A
 * released key sends PausePressed, which toggles between pause and unpause unless the room is
 * zooming or in a transition. pause creates a shade that fades in, a panel and three buttons that
 * slide in from above the screen, and only then pauses the engine. unpause resumes the engine and
 * recycles the shade, panels and buttons. Both tell the tutorial bedroom scene about the change
 * and pause or resume the wires puzzle's music channel.
 */
#include "game/behaviours/Design_77_77_PauseBehaviour2.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "runtime/Function.h"
#include "runtime/OrderedMap.h"

namespace scripts {

using com::quentyl::Engine;

namespace {

constexpr int32_t kShade = actor::Shadow, kPanel = actor::PausePanel, kResume = actor::ResumeButton,
                  kSave = actor::SaveButton, kQuit = actor::QuitButton, kSaveUnavailable = actor::SaveUnavailableButton;
// The tutorial bedroom hears "_customEvent_Paused" and "_customEvent_Unpaused".
constexpr const char* kTutorialScene = sceneName(kSceneTutorialBedroom);
constexpr const char* kWiresScene = "Scene_Puzzle_Wires";
constexpr int32_t kWiresMusicChannel = 1;
// The duration of the panel and button slides and of the rebuilt buttons' fade.
constexpr double kSlideSeconds = 0.3;

// x is shared by all three positions; fromY is the start above the screen and toY the slide's end.
struct MenuButtonPlace {
  int32_t type;
  double x, fromY, toY, rebuiltY;
};
// The pause menu's buttons: where a pause creates them, where they slide to, and where
// they stand when the save menu closes.
constexpr MenuButtonPlace kButtons[] = {
    {kResume, 180, -133, 38, 38},
    {kSave, 165, -92, 87, 82},
    {kQuit, 166, -34, 137, 137},
};

}  // namespace

void Design_77_77_PauseBehaviour2::init() {
  // Keys are scene names and values are the saved-place names used for the save slots.
  auto names = rt::makeStringMap();
  kit::assign(*this, "_SceneNames", _SceneNames, rt::Value(names));
  for (const auto& row : ROOM_NAMES) names->set(row.scene, rt::Value(row.savedPlace));

  addKeyStateListener("Pause",
                      kit::scriptFn<bool, bool>(*this, [](Design_77_77_PauseBehaviour2& self, bool, bool released) {
                        // Acts only on release and while the script is enabled.
                        if (!kit::isEnabled(self) || !released) return;
                        if (self._SaveMenuOpen || self._SaveConfPromptOpen) return;
                        // Goes through the event rather than calling the toggle, so the key gets
                        // the same Zooming and transition checks as every other sender.
                        sayToScene("Pause_Behaviour2", "_customEvent_PausePressed");
                      }));
  kit::drawWhileEnabled(*this, [](Design_77_77_PauseBehaviour2& self, com::quentyl::graphics::G& g) { self.draw(g); });
}

void Design_77_77_PauseBehaviour2::_customEvent_PausePressed() {
  if (kit::attributeIsTrue("Zooming") || isTransitioning()) return;
  if (Engine::engine->isPaused())
    unpause();
  else
    pause();
}

void Design_77_77_PauseBehaviour2::unpause() {
  // The engine resumes before the menu actors are recycled.
  Engine::engine->unpause();
  const std::string scene = getCurrentSceneName();
  if (scene == kTutorialScene) shoutToScene("_customEvent_Unpaused");
  if (scene == kWiresScene) resumeSoundOnChannel(kWiresMusicChannel);
  if (_shadow && _shadow->isAlive()) recycleActor(_shadow);
  // _MenuOnScreen is cleared only when a live panel is found.
  for (const auto& panel : kit::liveActorsOfType(kPanel)) {
    recycleActor(panel);
    kit::assign(*this, "_MenuOnScreen", _MenuOnScreen, false);
  }
  // Recycles every live button type, including the save-unavailable one.
  for (int32_t type : {kResume, kSaveUnavailable, kSave, kQuit}) kit::recycleLiveActorsOfType(type);
}

void Design_77_77_PauseBehaviour2::pause() {
  // The shade starts transparent and fades to alpha 0.6.
  if (auto shade = kit::createOnLayer(kShade, 0, 0, "HUD3")) {
    kit::assign(*this, "_shadow", _shadow, shade);
    shade->setAlpha(0);
    shade->fadeTo(0.6, 2);
  }
  const std::string scene = getCurrentSceneName();
  if (scene == kTutorialScene) shoutToScene("_customEvent_Paused");
  if (scene == kWiresScene) pauseSoundOnChannel(kWiresMusicChannel);
  // The panel starts at y -171, above the screen, and slides to y 0 at x 50.
  if (auto panel = kit::createOnLayer(kPanel, 50, -171, "HUD3")) {
    panel->moveToTop();
    panel->moveTo(50, 0, kSlideSeconds);
    kit::assign(*this, "_menu", _menu, panel);
    kit::assign(*this, "_MenuOnScreen", _MenuOnScreen, true);
  }
  // Example: resume goes from (180, -133) to (180, 38) in 0.3 s.
  for (const auto& b : kButtons) {
    if (auto button = kit::createOnLayer(b.type, b.x, b.fromY, "PauseLayer")) {
      button->moveTo(b.x, b.toY, kSlideSeconds);
      button->moveToTop();
    }
  }
  // Paused last, after the shade, panel and buttons exist and their moves have started.
  Engine::engine->pause();
}

// Rebuilt buttons are created at rebuiltY, already in place, and fade to full opacity instead of
// sliding. Save stands at 82 here but at 87 after a pause.
void Design_77_77_PauseBehaviour2::_customEvent_CreatePauseMenuButtons() {
  for (const auto& b : kButtons) {
    if (auto button = kit::createOnLayer(b.type, b.x, b.rebuiltY, "PauseLayer")) {
      button->moveToTop();
      button->fadeTo(1, kSlideSeconds);
    }
  }
}

// Maps attribute and event names to the fields and _customEvent_ methods.
RT_SCRIPT(Design_77_77_PauseBehaviour2, "scripts.Design_77_77_PauseBehaviour2", com::quentyl::behavior::SceneScript) {
  c.attribute("Pause_Menu", &Design_77_77_PauseBehaviour2::_PauseMenu)
      .attribute("menu", &Design_77_77_PauseBehaviour2::_menu)
      .attribute("Menu_On_Screen", &Design_77_77_PauseBehaviour2::_MenuOnScreen)
      .attribute("shadow", &Design_77_77_PauseBehaviour2::_shadow)
      .attribute("TileRow", &Design_77_77_PauseBehaviour2::_TileRow)
      .attribute("TileColumn", &Design_77_77_PauseBehaviour2::_TileColumn)
      .attribute("SelectedSaveSlot", &Design_77_77_PauseBehaviour2::_SelectedSaveSlot)
      .attribute("SaveConfPromptOpen", &Design_77_77_PauseBehaviour2::_SaveConfPromptOpen)
      .attribute("SaveMenuOpen", &Design_77_77_PauseBehaviour2::_SaveMenuOpen)
      .attribute("SSlot0_Deaths", &Design_77_77_PauseBehaviour2::_SSlot0Deaths)
      .attribute("SSlot0_Scene", &Design_77_77_PauseBehaviour2::_SSlot0Scene)
      .attribute("SceneNames", &Design_77_77_PauseBehaviour2::_SceneNames)
      .attribute("SSlot0_Date", &Design_77_77_PauseBehaviour2::_SSlot0Date)
      .attribute("SSlot0_PlayTime", &Design_77_77_PauseBehaviour2::_SSlot0PlayTime)
      .attribute("SSlot01_Deaths", &Design_77_77_PauseBehaviour2::_SSlot01Deaths)
      .attribute("SSlot01_Scene", &Design_77_77_PauseBehaviour2::_SSlot01Scene)
      .attribute("SSlot01_Date", &Design_77_77_PauseBehaviour2::_SSlot01Date)
      .attribute("SSlot01_PlayTime", &Design_77_77_PauseBehaviour2::_SSlot01PlayTime)
      .attribute("SSlot02_Deaths", &Design_77_77_PauseBehaviour2::_SSlot02Deaths)
      .attribute("SSlot02_Scene", &Design_77_77_PauseBehaviour2::_SSlot02Scene)
      .attribute("SSlot02_Date", &Design_77_77_PauseBehaviour2::_SSlot02Date)
      .attribute("SSlot02_PlayTime", &Design_77_77_PauseBehaviour2::_SSlot02PlayTime)
      .attribute("SSlot03_Deaths", &Design_77_77_PauseBehaviour2::_SSlot03Deaths)
      .attribute("SSlot03_Scene", &Design_77_77_PauseBehaviour2::_SSlot03Scene)
      .attribute("SSlot03_Date", &Design_77_77_PauseBehaviour2::_SSlot03Date)
      .attribute("SSlot03_PlayTime", &Design_77_77_PauseBehaviour2::_SSlot03PlayTime)
      .event("PausePressed", &Design_77_77_PauseBehaviour2::_customEvent_PausePressed)
      .event("OpenSaveMenu", &Design_77_77_PauseBehaviour2::_customEvent_OpenSaveMenu)
      .event("CloseSaveMenu", &Design_77_77_PauseBehaviour2::_customEvent_CloseSaveMenu)
      .event("CreatePauseMenuButtons", &Design_77_77_PauseBehaviour2::_customEvent_CreatePauseMenuButtons)
      .event("OpenSaveConfPrompt", &Design_77_77_PauseBehaviour2::_customEvent_OpenSaveConfPrompt)
      .event("CloseSaveConfPrompt", &Design_77_77_PauseBehaviour2::_customEvent_CloseSaveConfPrompt)
      .event("SaveGame1", &Design_77_77_PauseBehaviour2::_customEvent_SaveGame1)
      .event("SaveGame2", &Design_77_77_PauseBehaviour2::_customEvent_SaveGame2)
      .event("SaveGame3", &Design_77_77_PauseBehaviour2::_customEvent_SaveGame3)
      .event("YesPressed", &Design_77_77_PauseBehaviour2::_customEvent_YesPressed)
      .event("NoPressed", &Design_77_77_PauseBehaviour2::_customEvent_NoPressed)
      .event("CalcSaveSlotsText", &Design_77_77_PauseBehaviour2::_customEvent_CalcSaveSlotsText);
}

}  // namespace scripts
