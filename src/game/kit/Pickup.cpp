/*
 * ShowItem_Animation is set before the message that adds the item is said to the carrier. pickUp
 * reads the pickup's position first, then marks <item>_PickedUp and recycles the actor last, once
 * nothing more is read from it.
 */
#include "game/kit/Pickup.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "runtime/List.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

void addItemWithPopup(com::quentyl::models::Actor& carrier, const std::string& item, double x, double y) {
  setAttribute("ShowItem_Animation", rt::Value(item + "_Inv"));
  carrier.say("Inv_Mgmt_Behaviour", "_customBlock_Add_Item_to_Inv_with_Effect",
              rt::makeList(rt::Value(item), rt::Value(x), rt::Value(y)));
}

bool canPickUp() { return !enginePaused() && noExamineOrCutscene() && attributeText("Selected_Item") == "none"; }

void pickUp(const std::shared_ptr<com::quentyl::models::Actor>& pickup, const std::string& item) {
  addItemWithPopup(*pickup, item, pickup->getX(true), pickup->getY(true));
  setAttribute(item + "_PickedUp", rt::Value(true));
  Script::recycleActor(pickup);
}

}  // namespace scripts::kit
