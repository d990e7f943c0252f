#pragma once
// Picking an item up from a room: the pickup actor (which carries
// "Inv_Mgmt_Behaviour") hands its item to the inventory with the pop-up, marks the item
// as picked up (<item>_PickedUp) and leaves play.

#include <memory>
#include <string>

namespace com::quentyl::models {
class Actor;
}

namespace scripts::kit {

// Whether a click may pick the item up now: the actor's inventory behaviour is enabled,
// the game runs, nothing is being examined, no cut-scene plays and no item is selected.
bool canPickUp(com::quentyl::models::Actor& pickup);
void pickUp(const std::shared_ptr<com::quentyl::models::Actor>& pickup, const std::string& item);

}  // namespace scripts::kit
