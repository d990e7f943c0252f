// The title's save slots: the load prompt with its slot boxes, delete buttons and close
// button; the slot texts the overlay shows; choosing a manual slot to load or delete
// through a confirmation; deleting a slot and saving the store; and restoring a slot
// into the game before leaving through the loading scene 111.

#include <cmath>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/utils/Utils.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameSave.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "game/kit/SaveSlots.h"
#include "game/kit/SceneLookup.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "game/screens/Title/SceneEvents_42Data.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Convert.h"
#include "runtime/List.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;
using com::quentyl::utils::Utils;

namespace {

using kit::slotDeathListName;
using kit::slotLockListName;
using kit::slotMapName;
using kit::slotPageName;

bool slotHas(int slot, const char* key) { return kit::mapAttribute(slotMapName(slot))->exists(key); }
rt::Value slotValue(int slot, const char* key) { return kit::mapAttribute(slotMapName(slot))->get(key); }

// Walks the list by index, its length read anew at each step.
template <class F>
void eachEntry(const rt::ListPtr& list, F body) {
  for (int32_t i = 0; i < list->length(); ++i) body(list->get(i));
}

// "minutes:seconds" of a play time in seconds: the whole minutes, then the remaining
// seconds as a number (no leading zeros; a fraction stays).
std::string playTimeText(double seconds) {
  return kit::numberText(std::floor(seconds / 60)) + ":" + kit::numberText(std::fmod(seconds, 60));
}

rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }

}  // namespace

// ---- The load prompt ----------------------------------------------------------------

void SceneEvents_42::_customEvent_ContinuePressed() {
  if (!menuAnswers()) return;
  menuClick();
  _customEvent_HideMain();
  _customEvent_OpenLoadPrompt();
}

void SceneEvents_42::_customEvent_OpenLoadPrompt() {
  Script::shoutToScene("_customEvent_CalcSaveSlotsText");
  setFlag("_LoadPromptOpen", _LoadPromptOpen, true);
  clearPanelArea();
  // The automatic slot's box answers only when the slot holds a game to load.
  for (int slot = 0; slot <= 3; ++slot) {
    auto box = createOnMenu(SLOT_BOX, 30, 132 + 30 * slot, "Menu2");
    if (!box) continue;
    const bool holdsGame = slotHas(slot, "Current_Scene");
    box->shout("_customEvent_MakeSlot" + std::to_string(slot), nullptr);
    if (slot == 0 && holdsGame) box->shout("_customEvent_MakeClickable", nullptr);
    box->shout("_customEvent_MakeLoadBox", nullptr);
    if (slot > 0 && holdsGame) box->shout("_customEvent_MakeClickable", nullptr);
  }
  if (auto close = createOnMenu(CLOSE_BUTTON, 435, 99, "Menu2")) close->growTo(0.5, 0.5, 0, linear());
  for (int slot = 1; slot <= 3; ++slot) {
    if (!slotHas(slot, "Current_Scene")) continue;
    if (auto remove = createOnMenu(DELETE_BUTTON, 426, 132 + 30 * slot, "Menu2"))
      remove->shout("_customEvent_MakeSlot" + std::to_string(slot), nullptr);
  }
  drawFrame(title::LOAD_FRAME);
}

void SceneEvents_42::_customEvent_CloseLoadPrompt() {
  setFlag("_LoadPromptOpen", _LoadPromptOpen, false);
  for (int32_t type : {SLOT_BOX, CLOSE_BUTTON, DELETE_BUTTON}) kit::recycleLiveActorsOfType(type);
  Script::fadeTileLayerTo(1, "Tiles", 0, 0, linear());
}

// ---- Slot texts -----------------------------------------------------------------------

void SceneEvents_42::_customEvent_CalcSaveSlotsText() {
  for (int slot = 0; slot <= 3; ++slot) slotTexts(slot);
}

void SceneEvents_42::slotTexts(int slot) {
  const std::string prefix = slot == 0 ? "_SSlot0" : "_SSlot0" + std::to_string(slot);
  std::string* scene[] = {&_SSlot0Scene, &_SSlot01Scene, &_SSlot02Scene, &_SSlot03Scene};
  std::string* date[] = {&_SSlot0Date, &_SSlot01Date, &_SSlot02Date, &_SSlot03Date};
  std::string* playTime[] = {&_SSlot0PlayTime, &_SSlot01PlayTime, &_SSlot02PlayTime, &_SSlot03PlayTime};
  double* deaths[] = {&_SSlot0Deaths, &_SSlot01Deaths, &_SSlot02Deaths, &_SSlot03Deaths};

  kit::assign(*this, prefix + "Deaths", *deaths[slot], 0.0);
  const rt::Value sceneName = slotValue(slot, "Current_Scene");
  const rt::Value room = sceneName.isNull() || !_SceneNames ? rt::Value() : _SceneNames->get(kit::text(sceneName));
  kit::assign(*this, prefix + "Scene", *scene[slot], kit::text(room));
  kit::assign(*this, prefix + "Date", *date[slot], kit::text(slotValue(slot, "SaveDate")));
  kit::assign(*this, prefix + "PlayTime", *playTime[slot], playTimeText(kit::numberOf(slotValue(slot, "GameTimer"))));
  eachEntry(kit::listAttribute(slotDeathListName(slot)), [&](const rt::Value& entry) {
    kit::assign(*this, prefix + "Deaths", *deaths[slot], std::floor(*deaths[slot] + kit::numberOf(entry)));
  });
}

// ---- Choosing, deleting and saving ----------------------------------------------------

void SceneEvents_42::selectSlot(int slot) {
  kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, static_cast<double>(slot));
  _customEvent_CloseLoadPrompt();
  _customEvent_OpenLoadConfPrompt();
}

void SceneEvents_42::chooseSlotToDelete(int slot) {
  kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, static_cast<double>(slot));
  _customEvent_CloseLoadPrompt();
  _customEvent_OpenDelConfPrompt();
}

void SceneEvents_42::_customEvent_LoadSlot1Pressed() { selectSlot(1); }
void SceneEvents_42::_customEvent_LoadSlot2Pressed() { selectSlot(2); }
void SceneEvents_42::_customEvent_LoadSlot3Pressed() { selectSlot(3); }
void SceneEvents_42::_customEvent_DeleteSlot1Pressed() { chooseSlotToDelete(1); }
void SceneEvents_42::_customEvent_DeleteSlot2Pressed() { chooseSlotToDelete(2); }
void SceneEvents_42::_customEvent_DeleteSlot3Pressed() { chooseSlotToDelete(3); }

void SceneEvents_42::_customEvent_DeleteSaveSlot() {
  for (int slot = 1; slot <= 3; ++slot) {
    if (_SelectedSaveSlot != slot) continue;
    eachEntry(Utils::mapToList(kit::attribute(slotMapName(slot)), "keys"),
              [&](const rt::Value& key) { kit::mapAttribute(slotMapName(slot))->remove(kit::text(key)); });
    for (int page = 1; page <= kit::PAGE_COUNT; ++page) kit::listAttribute(slotPageName(slot, page))->clear();
    auto lock = kit::listAttribute(slotLockListName(slot));
    for (int32_t i = 0; i < lock->length(); ++i) lock->set(i, rt::Value(0));
    auto deaths = kit::listAttribute(slotDeathListName(slot));
    deaths->clear();
    for (int32_t i = 0; i < kit::DEATH_CAUSES; ++i) deaths->push(rt::Value(0));
    break;
  }
  _customEvent_SaveGame();
  kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, 5.0);
}

// The title's own save: Inv_Map is emptied first and stays empty (a new game or a
// restore fills it again); a failed write is shown in the system message box.
void SceneEvents_42::_customEvent_SaveGame() {
  kit::emptyInventoryMap();
  Script::saveGame(kit::SAVE_STORE, rt::fn([](bool saved) {
                     if (saved) return;
                     Script::sayToScene("Dialog_Behaviour", "_customEvent_SystemDialogTrigger");
                     kit::setAttribute("SystemDialog", "ERROR: Could not save the game");
                   }));
}

// ---- Restoring ----------------------------------------------------------------------------

// The automatic slot is loaded straight from its box; an automatic slot that holds no
// game (no "Current_Scene") is not loaded, so a fresh game cannot be entered from it.
void SceneEvents_42::_customEvent_LoadSlot0() {
  if (!slotHas(0, "Current_Scene")) return;
  loadSlot(0);
}
void SceneEvents_42::_customEvent_LoadSlot1() { loadSlot(1); }
void SceneEvents_42::_customEvent_LoadSlot2() { loadSlot(2); }
void SceneEvents_42::_customEvent_LoadSlot3() { loadSlot(3); }

void SceneEvents_42::loadSlot(int slot) {
  Script::loadGame(kit::SAVE_STORE,
                   kit::scriptFn<bool>(*this, [slot](SceneEvents_42& self, bool) { self.restoreSlot(slot); }));
}

// The reset start values, then everything the slot holds (kit::restoreSlot: its map,
// with numbers 0 to 11 as integers, its pages, lock digits and deaths, the slot as
// CurrentSaveSlot, Inv_Map filled), then the room is entered through the loading scene.
void SceneEvents_42::restoreSlot(int slot) {
  _customEvent_ResetVars();
  kit::restoreSlot(slot);
  kit::setAttribute("ItemPickupSFXAlt", false);
  kit::setAttribute("BackgroundMusic", "none");
  kit::setAttribute("GameOverHint", 0);
  kit::setAttribute("Next_Scene", kit::attribute("Current_Scene"));
  kit::switchToScene(INTRO_LOADING_SCENE, Script::createFadeOut(0.5), Script::createFadeIn(0.3));
}

}  // namespace scripts
