#pragma once
// The inventory icon of an item the player can use: a click (a release over the icon)
// selects the item when nothing is selected, deselects it when it is selected, and
// otherwise combines it with the selected item by the combination table (a reply, a
// craft or a hand-over to the scene) or refuses. Every click but a hand-over ends by
// asking the inventory to show the new selection ("_customEvent_EvalSelectedItems").
//
// Clicks do nothing while the inventory's pages slide, while the game is paused, in
// the examine view and in a cut-scene. Crafts take items out and put the product in
// through the "Inv_Mgmt_Behaviour" of the icon's own actor.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ItemIcon : public com::quentyl::behavior::ActorScript {
 public:
  explicit ItemIcon(const char* item) : item_(item) {}
  void init() override;

 private:
  void clicked();

  const char* item_;
};

}  // namespace scripts
