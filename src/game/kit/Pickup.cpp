#include "game/kit/Pickup.h"

#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"
#include "runtime/List.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

bool canPickUp(com::quentyl::models::Actor& pickup) {
  auto inventory = pickup.behaviors ? pickup.behaviors->get("Inv_Mgmt_Behaviour") : nullptr;
  return inventory && inventory->enabled && !com::quentyl::Engine::engine->isPaused() &&
         !attributeIsTrue("Examining") && !attributeIsTrue("Cutscene") && attributeText("Selected_Item") == "none";
}

void pickUp(const std::shared_ptr<com::quentyl::models::Actor>& pickup, const std::string& item) {
  setAttribute("ShowItem_Animation", rt::Value(item + "_Inv"));
  pickup->say("Inv_Mgmt_Behaviour", "_customBlock_Add_Item_to_Inv_with_Effect",
              rt::makeList(rt::Value(item), rt::Value(pickup->getX(false)), rt::Value(pickup->getY(false))));
  setAttribute(item + "_PickedUp", rt::Value(true));
  Script::recycleActor(pickup);
}

}  // namespace scripts::kit
