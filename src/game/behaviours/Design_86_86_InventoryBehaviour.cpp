/*
 * Implements the scene script behind the inventory. init resets the flags, creates the camera
 * actor, and starts a one-second play-time task and a camera-follow drawing listener. Page events
 * place the target page's icons off their slots and start an 8 ms slide task that moves them in
 * and then recycles the old page's icons. Adding, removing and refreshing go through the
 * InventoryEdits base and the kit HUD helpers, while the zoom, death and snapshot blocks hand
 * their arguments to ScreenEffects. RT_SCRIPT registers the attributes, events and blocks under
 * the names the engine calls.
 */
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

void Design_86_86_InventoryBehaviour::init() {
  kit::setAttribute("ZoomAvailable", rt::Value(false));
  kit::setAttribute("Zooming", rt::Value(false));
  kit::setAttribute("Inventory_Transitioning", rt::Value(false));
  // kit::createOnLayer may return null; the drawing listener checks _CameraActor before following
  // it.
  kit::assign(*this, "_CameraActor", _CameraActor, kit::createOnLayer(CAMERA_ACTOR, 10, 10, "PauseLayer"));
  // GameTimer is raised by one each second only while the engine is not paused, so time spent in
  // the pause menu is not counted.
  kit::everyWhileEnabled(*this, 1000, [](TimedTask&) {
    if (!Engine::engine->isPaused()) kit::setAttribute("GameTimer", kit::incremented(kit::attribute("GameTimer")));
  });
  // On every draw while enabled, the camera follows the camera actor, but only when
  // _ZoomFollowEnabled is set and the actor exists.
  kit::drawWhileEnabled(*this, [](Design_86_86_InventoryBehaviour& self, auto&) {
    if (self._ZoomFollowEnabled && self._CameraActor) Engine::engine->cameraFollow(self._CameraActor, true, true);
  });
}

// ---- Adding and removing -----------------------------------------------------------

void Design_86_86_InventoryBehaviour::_customBlock_SCENEAddToInvWithEffect(const std::string& item, double, double) {
  // The x and y arguments are not used. After the item is added, the bound callback refreshes the
  // HUD; that refresh does nothing while a page slide is running.
  addWithEffect(*this, item, nullptr,
                kit::bound(*this, [](Design_86_86_InventoryBehaviour& self) { self._customEvent_RefreshInv(); }));
}

void Design_86_86_InventoryBehaviour::_customBlock_SCENERemoveItemFromInv(const std::string& item) {
  // The removal refreshes the HUD through the same bound callback, with the same skip during a
  // slide.
  removeItem(*this, item,
             kit::bound(*this, [](Design_86_86_InventoryBehaviour& self) { self._customEvent_RefreshInv(); }));
}

// ---- Pages -------------------------------------------------------------------------

// The icons of the target page come in 351 pixels off their slots, on the side the
// slide comes from, and the slide starts; it holds the page arrows, icons and
// refreshes (Inventory_Transitioning) until it ends, whoever sent the event.
void Design_86_86_InventoryBehaviour::pageEvent(int from, int to) {
  // Going to a higher page, the icons move left by 9 per step and start 351 to the right; going to
  // a lower page, they move right and start 351 to the left. For 1to2, dx is -9, so each icon
  // starts at slotX(slot) + 351.
  const double dx = to > from ? -SLIDE_STEP : SLIDE_STEP;
  // _ItemSlot counts the target page's items from 0 and is truncated to pick each icon's slot, so
  // item i goes to slot i.
  kit::assign(*this, "_ItemSlot", _ItemSlot, 0.0);
  auto target = kit::inventoryPage(to);
  for (int32_t i = 0; i < target->length(); ++i) {
    const int slot = static_cast<int>(std::trunc(_ItemSlot));
    // -dx / SLIDE_STEP is +1 or -1, so the offset is exactly plus or minus SLIDE_OFFSET; every
    // icon is created at y 238.
    kit::createIcon(target->get(i), kit::slotX(slot) - dx / SLIDE_STEP * SLIDE_OFFSET, 238);
    kit::assign(*this, "_ItemSlot", _ItemSlot, _ItemSlot + 1);
  }
  // _Counter must start at 0 here, because slide ends on it.
  kit::assign(*this, "_Counter", _Counter, 0.0);
  kit::setAttribute("Inventory_Transitioning", rt::Value(true));
  // from and dx are captured by value, so the task keeps them after this call returns; it runs
  // every 8 ms until slide clears task.repeats.
  kit::everyWhileEnabled(
      *this, 8, [from, dx](Design_86_86_InventoryBehaviour& self, TimedTask& task) { self.slide(task, from, dx); });
}

// Every icon in ITEM_ICON_GROUP moves by dx, those of both pages. Rounding x before adding the
// whole-pixel dx keeps positions on whole pixels. _Counter goes 0 to 37 on 38 moving steps, and
// the 39th step moves once more and ends, so icons travel 39 * 9 = 351 pixels and the new icons
// land exactly on their slots.
void Design_86_86_InventoryBehaviour::slide(TimedTask& task, int from, double dx) {
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP))
    icon->setX(std::round(icon->getX(false)) + dx, true, true);
  if (_Counter > SLIDE_LAST_COUNT) {
    auto source = kit::inventoryPage(from);
    // For each item of the page left behind, every live actor of its icon type is recycled; items
    // with no icon type are skipped.
    for (int32_t i = 0; i < source->length(); ++i)
      if (auto type = kit::iconTypeOf(source->get(i)))
        for (auto& icon : kit::liveActorsOfType(type->ID)) com::quentyl::behavior::Script::recycleActor(icon);
    kit::setAttribute("Inventory_Transitioning", rt::Value(false));
    // Clearing repeats stops the task after this run; Inventory_Transitioning is cleared just
    // before, so refreshes work again.
    task.repeats = false;
    return;
  }
  kit::assign(*this, "_Counter", _Counter, _Counter + 1);
}

void Design_86_86_InventoryBehaviour::_customEvent_RefreshInv() {
  // During a slide the refresh is skipped entirely and is not queued for later.
  if (kit::attributeIsTrue("Inventory_Transitioning")) return;
  // The HUD is torn down before a new HUD builder is created.
  kit::tearDownHud();
  kit::createHudBuilder();
}

// Examine views and item icons are told through their named behaviours (InventoryObjectBig_B,
// Inv_Item_B); journal icons get a shout that reaches every behaviour on them.
void Design_86_86_InventoryBehaviour::_customEvent_EvalSelectedItems() {
  for (auto& view : kit::liveActorsOfType(kit::EXAMINE_VIEW))
    view->say("InventoryObjectBig_B", "_customEvent_EvaluateSelectedItem", nullptr);
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP))
    icon->say("Inv_Item_B", "_customEvent_EvalIfSelected", nullptr);
  for (auto& journal : kit::liveActorsOfType(kit::JOURNAL_ICON))
    journal->shout("_customEvent_EvalJournalState", nullptr);
}

// ---- Saves and deaths --------------------------------------------------------------

void Design_86_86_InventoryBehaviour::save(int slot) { kit::saveIntoSlot(slot); }

void Design_86_86_InventoryBehaviour::_customBlock_Increment_Death_Counter(double cause) {
  // _TempDeathCounter changes only when kit::countDeath yields a count; otherwise it keeps its
  // value.
  if (auto count = kit::countDeath(cause)) kit::assign(*this, "_TempDeathCounter", _TempDeathCounter, *count);
}

// ---- Screen effects ----------------------------------------------------------------

void Design_86_86_InventoryBehaviour::_customBlock_TransitionZoomEffect(double x, double y, double, double duration) {
  // The third block argument is not used; position and duration go to ScreenEffects with this
  // behaviour.
  ScreenEffects::transitionZoom(*this, x, y, duration);
}

void Design_86_86_InventoryBehaviour::_customBlock_ZoomScare_In(double x, double y, double, double duration) {
  // As with the transition zoom, the third argument is dropped.
  ScreenEffects::zoomScareIn(*this, x, y, duration);
}

void Design_86_86_InventoryBehaviour::_customBlock_ZoomScare_OUT(double duration) {
  ScreenEffects::zoomScareOut(*this, duration);
}

void Design_86_86_InventoryBehaviour::_customBlock_RefreshSnapshot() { ScreenEffects::refreshSnapshot(*this); }

// Unlike the other effects, the death effect gets only its type and not this behaviour.
void Design_86_86_InventoryBehaviour::_customBlock_DeathEffect(const std::string& type) {
  ScreenEffects::deathEffect(type);
}

RT_SCRIPT(Design_86_86_InventoryBehaviour, "scripts.Design_86_86_InventoryBehaviour",
          com::quentyl::behavior::SceneScript) {
  // Each attribute pairs its engine name with a member. Map_Inv also names its field _MapInv2
  // explicitly. Members not declared in this class, such as _RemovedItemFromInv1 or _Invslot,
  // resolve to its InventoryEdits base. Only the nine page pairs below have events.
  c.attribute("ItemSlot", &Design_86_86_InventoryBehaviour::_ItemSlot)
      .attribute("Counter", &Design_86_86_InventoryBehaviour::_Counter)
      .attribute("Map_Inv", "_MapInv2", &Design_86_86_InventoryBehaviour::_MapInv2)
      .attribute("RemovedItemFromInv1", &Design_86_86_InventoryBehaviour::_RemovedItemFromInv1)
      .attribute("Inv_slot", &Design_86_86_InventoryBehaviour::_Invslot)
      .attribute("CutsceneWasFalse", &Design_86_86_InventoryBehaviour::_CutsceneWasFalse)
      .attribute("RemovedItemFromInv2", &Design_86_86_InventoryBehaviour::_RemovedItemFromInv2)
      .attribute("ShowItemSlot1InUse", &Design_86_86_InventoryBehaviour::_ShowItemSlot1InUse)
      .attribute("ShowItemSlot2InUse", &Design_86_86_InventoryBehaviour::_ShowItemSlot2InUse)
      .attribute("TileRow", &Design_86_86_InventoryBehaviour::_TileRow)
      .attribute("TileColumn", &Design_86_86_InventoryBehaviour::_TileColumn)
      .attribute("XGrowthFactor", &Design_86_86_InventoryBehaviour::_XGrowthFactor)
      .attribute("YGrowthFactor", &Design_86_86_InventoryBehaviour::_YGrowthFactor)
      .attribute("ScreenResX", &Design_86_86_InventoryBehaviour::_ScreenResX)
      .attribute("ScreenResY", &Design_86_86_InventoryBehaviour::_ScreenResY)
      .attribute("XGrowthPercentage", &Design_86_86_InventoryBehaviour::_XGrowthPercentage)
      .attribute("YGrowthPercentage", &Design_86_86_InventoryBehaviour::_YGrowthPercentage)
      .attribute("Image", &Design_86_86_InventoryBehaviour::_Image)
      .attribute("ImageInstance", &Design_86_86_InventoryBehaviour::_ImageInstance)
      .attribute("ImageInstance2", &Design_86_86_InventoryBehaviour::_ImageInstance2)
      .attribute("Debug", &Design_86_86_InventoryBehaviour::_Debug)
      .attribute("PercentageOriginX", &Design_86_86_InventoryBehaviour::_PercentageOriginX)
      .attribute("PercentageOriginY", &Design_86_86_InventoryBehaviour::_PercentageOriginY)
      .attribute("RemovedItemFromInv3", &Design_86_86_InventoryBehaviour::_RemovedItemFromInv3)
      .attribute("ShowItemSlot3InUse", &Design_86_86_InventoryBehaviour::_ShowItemSlot3InUse)
      .attribute("CameraActor", &Design_86_86_InventoryBehaviour::_CameraActor)
      .attribute("ZoomFactor", &Design_86_86_InventoryBehaviour::_ZoomFactor)
      .attribute("ZoomFollowEnabled", &Design_86_86_InventoryBehaviour::_ZoomFollowEnabled)
      .attribute("ZoomTransitionOffsetX", &Design_86_86_InventoryBehaviour::_ZoomTransitionOffsetX)
      .attribute("ZoomFrames", &Design_86_86_InventoryBehaviour::_ZoomFrames)
      .attribute("TempDeathCounter", &Design_86_86_InventoryBehaviour::_TempDeathCounter)
      .event("1to2", &Design_86_86_InventoryBehaviour::_customEvent_1to2)
      .event("1to3", &Design_86_86_InventoryBehaviour::_customEvent_1to3)
      .event("1to4", &Design_86_86_InventoryBehaviour::_customEvent_1to4)
      .event("2to1", &Design_86_86_InventoryBehaviour::_customEvent_2to1)
      .event("2to3", &Design_86_86_InventoryBehaviour::_customEvent_2to3)
      .event("2to4", &Design_86_86_InventoryBehaviour::_customEvent_2to4)
      .event("3to2", &Design_86_86_InventoryBehaviour::_customEvent_3to2)
      .event("3to4", &Design_86_86_InventoryBehaviour::_customEvent_3to4)
      .event("4to3", &Design_86_86_InventoryBehaviour::_customEvent_4to3)
      .block("SCENERemoveItemFromInv", &Design_86_86_InventoryBehaviour::_customBlock_SCENERemoveItemFromInv)
      .block("SCENEAddToInvWithEffect", &Design_86_86_InventoryBehaviour::_customBlock_SCENEAddToInvWithEffect)
      .block("SceneNotePickup", &Design_86_86_InventoryBehaviour::_customBlock_SceneNotePickup)
      .event("SaveGame", &Design_86_86_InventoryBehaviour::_customEvent_SaveGame)
      .event("SaveGame1", &Design_86_86_InventoryBehaviour::_customEvent_SaveGame1)
      .event("SaveGame2", &Design_86_86_InventoryBehaviour::_customEvent_SaveGame2)
      .event("SaveGame3", &Design_86_86_InventoryBehaviour::_customEvent_SaveGame3)
      .event("EvalSelectedItems", &Design_86_86_InventoryBehaviour::_customEvent_EvalSelectedItems)
      .block("TransitionZoomEffect", &Design_86_86_InventoryBehaviour::_customBlock_TransitionZoomEffect)
      .block("ZoomScare_In", &Design_86_86_InventoryBehaviour::_customBlock_ZoomScare_In)
      .block("ZoomScare_OUT", &Design_86_86_InventoryBehaviour::_customBlock_ZoomScare_OUT)
      .block("RefreshSnapshot", &Design_86_86_InventoryBehaviour::_customBlock_RefreshSnapshot)
      .block("DeathEffect", &Design_86_86_InventoryBehaviour::_customBlock_DeathEffect)
      .block("Increment_Death_Counter", &Design_86_86_InventoryBehaviour::_customBlock_Increment_Death_Counter)
      .event("RefreshInv", &Design_86_86_InventoryBehaviour::_customEvent_RefreshInv);
}

}  // namespace scripts
