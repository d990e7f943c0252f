#pragma once
// What the scene inventory behaviour ("Inventory_Behaviour") and the actor-side one
// ("Inv_Mgmt_Behaviour") share: the working attributes and the steps that add an item
// with its pickup pop-up, take one out, and show a note's pop-up.
//
// A pickup pop-up (frame type 845 on "HUD1", picture type 160 on "HUD2") takes the first
// free of three pop-up slots for 5000 ms, or the overflow place below them; adding puts
// the name on the first page with room and shows it: as an icon when that page is shown
// (or is page 1), by sliding the HUD forward to it when it lies after the page shown.
// Both the add and the remove ask for a HUD refresh 400 ms later.

#include <functional>
#include <memory>
#include <string>

#include "engine/behavior/Script.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

class InventoryEdits {
 public:
  using Script = com::quentyl::behavior::Script;
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  double _Invslot = 0;
  bool _RemovedItemFromInv1 = false;
  bool _RemovedItemFromInv2 = false;
  bool _RemovedItemFromInv3 = false;
  bool _ShowItemSlot1InUse = false;
  bool _ShowItemSlot2InUse = false;
  bool _ShowItemSlot3InUse = false;

  static constexpr double POPUP_MS = 5000;
  static constexpr double REFRESH_DELAY_MS = 400;

  virtual ~InventoryEdits() = default;

 protected:
  // `self` is the script that carries these attributes; `owner` owns the task that frees
  // the pop-up slot (none for a scene behaviour); `refresh` runs 400 ms later from a
  // task without owner, so it survives a pickup that recycles itself at once.
  void addWithEffect(Script& self, const std::string& item, const ActorPtr& owner, std::function<void()> refresh);
  void removeItem(Script& self, const std::string& item, std::function<void()> refresh);
  // The pop-up of a note, pushed in from the right edge; no slot, no page change.
  static void notePickup(const std::string& animation);

 private:
  void showPopup(Script& self, const ActorPtr& owner);
  void showOnHud(const std::string& item, int page);
};

}  // namespace scripts
