#pragma once
// The actor-side inventory ("Inv_Mgmt_Behaviour"): pickups, combining icons and the
// examine view change the inventory through their own actor. The add with the pop-up
// and the remove follow the scene inventory's steps (InventoryEdits) on this actor's
// own flags; the pop-up slot is freed by a task the actor owns, while the refresh 400 ms
// later is a message to "Inventory_Behaviour" from a task without owner, so a pickup
// that recycles itself at once still gets its HUD refreshed.
//
// The older blocks (plain adds by name or actor type, the remove by actor type, the
// note pop-up) stay callable; the adds by actor type use page 1 while it holds seven
// entries or fewer, like every other add, so page 1 never outgrows its eight slots.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "game/behaviours/InventoryEdits.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::models::actor {
class ActorType;
}

namespace scripts {

class Design_63_63 : public com::quentyl::behavior::ActorScript, public InventoryEdits {
  RT_OBJECT(Design_63_63)
 public:
  using ActorTypePtr = std::shared_ptr<com::quentyl::models::actor::ActorType>;

  void init() override {}
  void _customBlock_Add_Item_To_Inventory(const ActorTypePtr& type);
  void _customBlock_Add_Item_with_effect(const ActorTypePtr& type, double x, double y);
  void _customBlock_Remove_Item_From_Inventory(const ActorTypePtr& type);
  void _customBlock_Add_Item_To_Inv(const std::string& item);
  void _customBlock_Add_Item_to_Inv_with_Effect(const std::string& item, double x, double y);
  void _customBlock_ActorNotePickup(const std::string& animation) { notePickup(animation); }
  void _customBlock_Remove_Item_From_Inv(const std::string& item);

  bool _noemptyslots = false;
  ActorTypePtr _DummyActor;
  double _Counter = 0;
  rt::StringMapPtr _MapInv;
  bool _CutsceneWasFalse = false;

  static constexpr int32_t OLD_HUD = 234;
  static constexpr double LATE_ICON_MS = 1000;

 private:
  // The older add: page 1 while it has room, else page 2, whose icon comes 1000 ms
  // later when page 1 is shown. makeIcon creates the icon of the entry at a slot.
  void plainAdd(const rt::Value& entry, std::function<void(double x, double y)> makeIcon);
};

}  // namespace scripts
