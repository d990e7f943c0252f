#include "game/behaviours/Design_86_86_InventoryBehaviour.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/models/Actor.h"
#include "game/behaviours/ScreenEffects.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SaveSlots.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::TimedTask;
using D = Design_86_86_InventoryBehaviour;

void D::init() {
  kit::setAttribute("ZoomAvailable", rt::Value(false));
  kit::setAttribute("Zooming", rt::Value(false));
  kit::setAttribute("Inventory_Transitioning", rt::Value(false));
  kit::assign(*this, "_CameraActor", _CameraActor, kit::createOnLayer(CAMERA_ACTOR, 10, 10, "PauseLayer"));
  kit::everyWhileEnabled(*this, 1000, [](TimedTask&) {
    if (!Engine::engine->isPaused()) kit::setAttribute("GameTimer", kit::incremented(kit::attribute("GameTimer")));
  });
  kit::drawWhileEnabled(*this, [this](auto&) {
    if (_ZoomFollowEnabled && _CameraActor) Engine::engine->cameraFollow(_CameraActor, true, true);
  });
}

// ---- Adding and removing -----------------------------------------------------------

void D::_customBlock_SCENEAddToInvWithEffect(const std::string& item, double, double) {
  auto self = std::static_pointer_cast<D>(shared_from_this());
  addWithEffect(*this, item, nullptr, [self] { self->_customEvent_RefreshInv(); });
}

void D::_customBlock_SCENERemoveItemFromInv(const std::string& item) {
  auto self = std::static_pointer_cast<D>(shared_from_this());
  removeItem(*this, item, [self] { self->_customEvent_RefreshInv(); });
}

// ---- Pages -------------------------------------------------------------------------

// The icons of the target page come in 351 pixels off their slots, on the side the
// slide comes from, and the slide starts; it holds the page arrows, icons and
// refreshes (Inventory_Transitioning) until it ends, whoever sent the event.
void D::pageEvent(int from, int to) {
  const double dx = to > from ? -SLIDE_STEP : SLIDE_STEP;
  kit::assign(*this, "_ItemSlot", _ItemSlot, 0.0);
  auto target = kit::inventoryPage(to);
  for (int32_t i = 0; i < target->length(); ++i) {
    const int slot = static_cast<int>(std::trunc(_ItemSlot));
    kit::createIcon(target->get(i), kit::slotX(slot) - dx / SLIDE_STEP * SLIDE_OFFSET, 238);
    kit::assign(*this, "_ItemSlot", _ItemSlot, _ItemSlot + 1);
  }
  kit::assign(*this, "_Counter", _Counter, 0.0);
  kit::setAttribute("Inventory_Transitioning", rt::Value(true));
  kit::everyWhileEnabled(*this, 8, [this, from, dx](TimedTask& task) { slide(task, from, dx); });
}

void D::slide(TimedTask& task, int from, double dx) {
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP))
    icon->setX(std::round(icon->getX(false)) + dx, true, true);
  if (_Counter > SLIDE_LAST_COUNT) {
    auto source = kit::inventoryPage(from);
    for (int32_t i = 0; i < source->length(); ++i)
      if (auto type = kit::iconTypeOf(source->get(i)))
        for (auto& icon : kit::liveActorsOfType(type->ID)) com::quentyl::behavior::Script::recycleActor(icon);
    kit::setAttribute("Inventory_Transitioning", rt::Value(false));
    task.repeats = false;
    return;
  }
  kit::assign(*this, "_Counter", _Counter, _Counter + 1);
}

void D::_customEvent_RefreshInv() {
  if (kit::attributeIsTrue("Inventory_Transitioning")) return;
  kit::tearDownHud();
  kit::createHudBuilder();
}

void D::_customEvent_EvalSelectedItems() {
  for (auto& view : kit::liveActorsOfType(kit::EXAMINE_VIEW))
    view->say("InventoryObjectBig_B", "_customEvent_EvaluateSelectedItem", nullptr);
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP))
    icon->say("Inv_Item_B", "_customEvent_EvalIfSelected", nullptr);
  for (auto& journal : kit::liveActorsOfType(kit::JOURNAL_ICON))
    journal->shout("_customEvent_EvalJournalState", nullptr);
}

// ---- Saves and deaths --------------------------------------------------------------

void D::save(int slot) { kit::saveIntoSlot(slot); }

void D::_customBlock_Increment_Death_Counter(double cause) {
  if (auto count = kit::countDeath(cause)) kit::assign(*this, "_TempDeathCounter", _TempDeathCounter, *count);
}

// ---- Screen effects ----------------------------------------------------------------

void D::_customBlock_TransitionZoomEffect(double x, double y, double, double duration) {
  ScreenEffects::transitionZoom(*this, x, y, duration);
}

void D::_customBlock_ZoomScare_In(double x, double y, double, double duration) {
  ScreenEffects::zoomScareIn(*this, x, y, duration);
}

void D::_customBlock_ZoomScare_OUT(double duration) { ScreenEffects::zoomScareOut(*this, duration); }

void D::_customBlock_RefreshSnapshot() { ScreenEffects::refreshSnapshot(*this); }

void D::_customBlock_DeathEffect(const std::string& type) { ScreenEffects::deathEffect(type); }

RT_SCRIPT(D, "scripts.Design_86_86_InventoryBehaviour", com::quentyl::behavior::SceneScript) {
  c.attribute("ItemSlot", &D::_ItemSlot)
      .attribute("Counter", &D::_Counter)
      .attribute("Map_Inv", "_MapInv2", &D::_MapInv2)
      .attribute("RemovedItemFromInv1", &D::_RemovedItemFromInv1)
      .attribute("Inv_slot", &D::_Invslot)
      .attribute("CutsceneWasFalse", &D::_CutsceneWasFalse)
      .attribute("RemovedItemFromInv2", &D::_RemovedItemFromInv2)
      .attribute("ShowItemSlot1InUse", &D::_ShowItemSlot1InUse)
      .attribute("ShowItemSlot2InUse", &D::_ShowItemSlot2InUse)
      .attribute("TileRow", &D::_TileRow)
      .attribute("TileColumn", &D::_TileColumn)
      .attribute("XGrowthFactor", &D::_XGrowthFactor)
      .attribute("YGrowthFactor", &D::_YGrowthFactor)
      .attribute("ScreenResX", &D::_ScreenResX)
      .attribute("ScreenResY", &D::_ScreenResY)
      .attribute("XGrowthPercentage", &D::_XGrowthPercentage)
      .attribute("YGrowthPercentage", &D::_YGrowthPercentage)
      .attribute("Image", &D::_Image)
      .attribute("ImageInstance", &D::_ImageInstance)
      .attribute("ImageInstance2", &D::_ImageInstance2)
      .attribute("Debug", &D::_Debug)
      .attribute("PercentageOriginX", &D::_PercentageOriginX)
      .attribute("PercentageOriginY", &D::_PercentageOriginY)
      .attribute("RemovedItemFromInv3", &D::_RemovedItemFromInv3)
      .attribute("ShowItemSlot3InUse", &D::_ShowItemSlot3InUse)
      .attribute("CameraActor", &D::_CameraActor)
      .attribute("ZoomFactor", &D::_ZoomFactor)
      .attribute("ZoomFollowEnabled", &D::_ZoomFollowEnabled)
      .attribute("ZoomTransitionOffsetX", &D::_ZoomTransitionOffsetX)
      .attribute("ZoomFrames", &D::_ZoomFrames)
      .attribute("TempDeathCounter", &D::_TempDeathCounter)
      .event("1to2", &D::_customEvent_1to2)
      .event("1to3", &D::_customEvent_1to3)
      .event("1to4", &D::_customEvent_1to4)
      .event("2to1", &D::_customEvent_2to1)
      .event("2to3", &D::_customEvent_2to3)
      .event("2to4", &D::_customEvent_2to4)
      .event("3to2", &D::_customEvent_3to2)
      .event("3to4", &D::_customEvent_3to4)
      .event("4to3", &D::_customEvent_4to3)
      .block("SCENERemoveItemFromInv", &D::_customBlock_SCENERemoveItemFromInv)
      .block("SCENEAddToInvWithEffect", &D::_customBlock_SCENEAddToInvWithEffect)
      .block("SceneNotePickup", &D::_customBlock_SceneNotePickup)
      .event("SaveGame", &D::_customEvent_SaveGame)
      .event("SaveGame1", &D::_customEvent_SaveGame1)
      .event("SaveGame2", &D::_customEvent_SaveGame2)
      .event("SaveGame3", &D::_customEvent_SaveGame3)
      .event("EvalSelectedItems", &D::_customEvent_EvalSelectedItems)
      .block("TransitionZoomEffect", &D::_customBlock_TransitionZoomEffect)
      .block("ZoomScare_In", &D::_customBlock_ZoomScare_In)
      .block("ZoomScare_OUT", &D::_customBlock_ZoomScare_OUT)
      .block("RefreshSnapshot", &D::_customBlock_RefreshSnapshot)
      .block("DeathEffect", &D::_customBlock_DeathEffect)
      .block("Increment_Death_Counter", &D::_customBlock_Increment_Death_Counter)
      .event("RefreshInv", &D::_customEvent_RefreshInv);
}

}  // namespace scripts
