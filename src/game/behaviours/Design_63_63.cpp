/*
 * Inventory blocks run on an actor. The adds and removes by item name go to the InventoryEdits
 * helpers, and each hands them a callback that tells "Inventory_Behaviour" to refresh. The adds by
 * name or actor type share plainAdd. plainAdd puts the entry on page 1 or page 2, records the
 * entry's slot in _Invslot, and creates its icon either at once or after a delay owned by this
 * actor. The remove by actor type takes the entry off both pages and pulls page 2's first entry
 * forward when page 1 lost one. It then rebuilds the item icons and the old HUD actor.
 */
#include "game/behaviours/Design_63_63.h"

#include <cmath>

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"

namespace scripts {

namespace behavior = com::quentyl::behavior;

namespace {

// Passed as the refresh callback to addWithEffect and removeItem.
void refreshScene() { behavior::Script::sayToScene("Inventory_Behaviour", "_customEvent_RefreshInv"); }

// A null type creates no icon. Icons go on the layer "InvItems".
void iconOfType(const Design_63_63::ActorTypePtr& type, double x, double y) {
  if (type) behavior::Script::createRecycledActorOnLayer(type, x, y, 1, "InvItems");
}

}  // namespace

// The two coordinates are ignored; the helper gets this script's actor instead.
void Design_63_63::_customBlock_Add_Item_to_Inv_with_Effect(const std::string& item, double, double) {
  addWithEffect(*this, item, actor, refreshScene);
}

void Design_63_63::_customBlock_Remove_Item_From_Inv(const std::string& item) { removeItem(*this, item, refreshScene); }

void Design_63_63::plainAdd(const rt::Value& entry, std::function<void(double, double)> makeIcon) {
  auto first = kit::inventoryPage(1);
  // Page 1 takes the entry while it holds fewer than kit::PAGE_SIZE entries, so it never grows
  // past that size. Otherwise the entry goes to page 2.
  const bool onFirst = first->length() <= kit::PAGE_SIZE - 1;
  auto page = onFirst ? first : kit::inventoryPage(2);
  page->push(entry);
  // The slot is the new entry's index on its page. For example, if the page holds 3 entries after
  // the push, the slot is 2.
  kit::assign(*this, "_Invslot", _Invslot, static_cast<double>(page->length() - 1));
  // Reads _Invslot when it runs, not when it is made. A delayed icon therefore uses whatever slot
  // the latest add stored.
  auto iconAtSlot = [makeIcon](Design_63_63& self) {
    const int slot = static_cast<int>(std::trunc(self._Invslot));
    makeIcon(kit::slotX(slot), kit::slotY(slot));
  };
  const rt::Value shown = kit::attribute("Current_Inv");
  // Icon now if the entry landed on page 1 or page 2 is on screen. Icon after LATE_ICON_MS if it
  // went to page 2 while page 1 is shown. Any other Current_Inv value creates no icon.
  if (onFirst || kit::holdsNumberEqualTo(shown, 2)) {
    iconAtSlot(*this);
  } else if (kit::holdsNumberEqualTo(shown, 1)) {
    // The task belongs to this actor.
    kit::later(*this, LATE_ICON_MS, iconAtSlot, actor);
  }
}

void Design_63_63::_customBlock_Add_Item_To_Inv(const std::string& item) {
  plainAdd(rt::Value(item), [item](double x, double y) { kit::createIcon(rt::Value(item), x, y); });
}

void Design_63_63::_customBlock_Add_Item_To_Inventory(const ActorTypePtr& type) {
  plainAdd(rt::Value(type), [type](double x, double y) { iconOfType(type, x, y); });
}

void Design_63_63::_customBlock_Add_Item_with_effect(const ActorTypePtr& type, double x, double y) {
  // The pop-up picture is created on "HUD2" at the given point before the add.
  kit::createOnLayer(kit::POPUP_PICTURE, x, y, "HUD2");
  _customBlock_Add_Item_To_Inventory(type);
}

void Design_63_63::_customBlock_Remove_Item_From_Inventory(const ActorTypePtr& type) {
  const rt::Value entry(type);
  // Cleared on every call. It is raised only when page 2 has entries and a match is found on page
  // 1.
  kit::assign(*this, "_RemovedItemFromInv1", _RemovedItemFromInv1, false);
  auto first = kit::inventoryPage(1), second = kit::inventoryPage(2);
  // With page 2 empty, there is nothing to pull forward.
  if (second->empty()) {
    first->remove(entry);
  } else {
    for (int32_t i = 0; i < first->length(); ++i)
      if (first->get(i).equals(entry)) {
        first->remove(entry);
        kit::assign(*this, "_RemovedItemFromInv1", _RemovedItemFromInv1, true);
      }
    for (int32_t i = 0; i < second->length(); ++i)
      if (second->get(i).equals(entry)) second->remove(entry);
    // Keeps page 1 filled before page 2. Example: pages of 8 and 2 entries. Removing one from page
    // 1 leaves 7, then page 2's first entry moves to page 1's end, giving 8 and 1.
    if (_RemovedItemFromInv1 && !second->empty()) {
      first->push(second->get(0));
      second->splice(0, 1);
    }
  }
  // Every live icon of the group is recycled. The actor of type OLD_HUD is then replaced by a
  // fresh one at (0, 220) on "HUD2".
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP))
    if (kit::isLive(*icon)) behavior::Script::recycleActor(icon);
  kit::recycleLiveActorsOfType(OLD_HUD);
  kit::createOnLayer(OLD_HUD, 0, 220, "HUD2");
}

// Maps the attribute names to fields and the block names to the _customBlock_ methods.
RT_SCRIPT(Design_63_63, "scripts.Design_63_63", com::quentyl::behavior::ActorScript) {
  c.attribute("Inv_slot", &Design_63_63::_Invslot)
      .attribute("no_empty_slots", &Design_63_63::_noemptyslots)
      .attribute("Dummy_Actor", &Design_63_63::_DummyActor)
      .attribute("Counter", &Design_63_63::_Counter)
      .attribute("RemovedItemFromInv1", &Design_63_63::_RemovedItemFromInv1)
      .attribute("Map_Inv", &Design_63_63::_MapInv)
      .attribute("CutsceneWasFalse", &Design_63_63::_CutsceneWasFalse)
      .attribute("RemovedItemFromInv2", &Design_63_63::_RemovedItemFromInv2)
      .attribute("ShowItemSlot1InUse", &Design_63_63::_ShowItemSlot1InUse)
      .attribute("ShowItemSlot2InUse", &Design_63_63::_ShowItemSlot2InUse)
      .attribute("RemovedItemFromInv3", &Design_63_63::_RemovedItemFromInv3)
      .attribute("ShowItemSlot3InUse", &Design_63_63::_ShowItemSlot3InUse)
      .block("Add_Item_To_Inventory", &Design_63_63::_customBlock_Add_Item_To_Inventory)
      .block("Add_Item_with_effect", &Design_63_63::_customBlock_Add_Item_with_effect)
      .block("Remove_Item_From_Inventory", &Design_63_63::_customBlock_Remove_Item_From_Inventory)
      .block("Add_Item_To_Inv", &Design_63_63::_customBlock_Add_Item_To_Inv)
      .block("Add_Item_to_Inv_with_Effect", &Design_63_63::_customBlock_Add_Item_to_Inv_with_Effect)
      .block("ActorNotePickup", &Design_63_63::_customBlock_ActorNotePickup)
      .block("Remove_Item_From_Inv", &Design_63_63::_customBlock_Remove_Item_From_Inv);
}

}  // namespace scripts
