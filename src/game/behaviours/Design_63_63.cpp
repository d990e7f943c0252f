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

using D = Design_63_63;
namespace behavior = com::quentyl::behavior;

namespace {

void refreshScene() { behavior::Script::sayToScene("Inventory_Behaviour", "_customEvent_RefreshInv"); }

void iconOfType(const D::ActorTypePtr& type, double x, double y) {
  if (type) behavior::Script::createRecycledActorOnLayer(type, x, y, 1, "InvItems");
}

}  // namespace

void D::_customBlock_Add_Item_to_Inv_with_Effect(const std::string& item, double, double) {
  addWithEffect(*this, item, actor, refreshScene);
}

void D::_customBlock_Remove_Item_From_Inv(const std::string& item) { removeItem(*this, item, refreshScene); }

void D::plainAdd(const rt::Value& entry, std::function<void(double, double)> makeIcon) {
  auto first = kit::inventoryPage(1);
  const bool onFirst = first->length() <= kit::PAGE_SIZE - 1;
  auto page = onFirst ? first : kit::inventoryPage(2);
  page->push(entry);
  kit::assign(*this, "_Invslot", _Invslot, static_cast<double>(page->length() - 1));
  auto iconAtSlot = [this, makeIcon] {
    const int slot = static_cast<int>(std::trunc(_Invslot));
    makeIcon(kit::slotX(slot), kit::slotY(slot));
  };
  const rt::Value shown = kit::attribute("Current_Inv");
  if (onFirst || kit::holdsNumberEqualTo(shown, 2)) {
    iconAtSlot();
  } else if (kit::holdsNumberEqualTo(shown, 1)) {
    auto keep = shared_from_this();
    kit::later(LATE_ICON_MS, [keep, iconAtSlot] { iconAtSlot(); }, actor);
  }
}

void D::_customBlock_Add_Item_To_Inv(const std::string& item) {
  plainAdd(rt::Value(item), [item](double x, double y) { kit::createIcon(rt::Value(item), x, y); });
}

void D::_customBlock_Add_Item_To_Inventory(const ActorTypePtr& type) {
  plainAdd(rt::Value(type), [type](double x, double y) { iconOfType(type, x, y); });
}

void D::_customBlock_Add_Item_with_effect(const ActorTypePtr& type, double x, double y) {
  kit::createOnLayer(kit::POPUP_PICTURE, x, y, "HUD2");
  _customBlock_Add_Item_To_Inventory(type);
}

void D::_customBlock_Remove_Item_From_Inventory(const ActorTypePtr& type) {
  const rt::Value entry(type);
  kit::assign(*this, "_RemovedItemFromInv1", _RemovedItemFromInv1, false);
  auto first = kit::inventoryPage(1), second = kit::inventoryPage(2);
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
    if (_RemovedItemFromInv1 && !second->empty()) {
      first->push(second->get(0));
      second->splice(0, 1);
    }
  }
  for (auto& icon : kit::liveMembersOfGroup(kit::ITEM_ICON_GROUP))
    if (kit::isLive(*icon)) behavior::Script::recycleActor(icon);
  kit::recycleLiveActorsOfType(OLD_HUD);
  kit::createOnLayer(OLD_HUD, 0, 220, "HUD2");
}

RT_SCRIPT(D, "scripts.Design_63_63", com::quentyl::behavior::ActorScript) {
  c.attribute("Inv_slot", &D::_Invslot)
      .attribute("no_empty_slots", &D::_noemptyslots)
      .attribute("Dummy_Actor", &D::_DummyActor)
      .attribute("Counter", &D::_Counter)
      .attribute("RemovedItemFromInv1", &D::_RemovedItemFromInv1)
      .attribute("Map_Inv", &D::_MapInv)
      .attribute("CutsceneWasFalse", &D::_CutsceneWasFalse)
      .attribute("RemovedItemFromInv2", &D::_RemovedItemFromInv2)
      .attribute("ShowItemSlot1InUse", &D::_ShowItemSlot1InUse)
      .attribute("ShowItemSlot2InUse", &D::_ShowItemSlot2InUse)
      .attribute("RemovedItemFromInv3", &D::_RemovedItemFromInv3)
      .attribute("ShowItemSlot3InUse", &D::_ShowItemSlot3InUse)
      .block("Add_Item_To_Inventory", &D::_customBlock_Add_Item_To_Inventory)
      .block("Add_Item_with_effect", &D::_customBlock_Add_Item_with_effect)
      .block("Remove_Item_From_Inventory", &D::_customBlock_Remove_Item_From_Inventory)
      .block("Add_Item_To_Inv", &D::_customBlock_Add_Item_To_Inv)
      .block("Add_Item_to_Inv_with_Effect", &D::_customBlock_Add_Item_to_Inv_with_Effect)
      .block("ActorNotePickup", &D::_customBlock_ActorNotePickup)
      .block("Remove_Item_From_Inv", &D::_customBlock_Remove_Item_From_Inv);
}

}  // namespace scripts
