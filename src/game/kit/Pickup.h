#pragma once
// Items coming into the inventory through an actor that carries "Inv_Mgmt_Behaviour":
// with the pick-up pop-up, which shows ShowItem_Animation ("<item>_Inv", written right
// before the add), and, for an item lying in a room, marked as picked up for good
// (<item>_PickedUp) with the pickup leaving play.

#include <memory>
#include <string>

namespace com::quentyl::models {
class Actor;
}

namespace scripts::kit {

// ShowItem_Animation = "<item>_Inv", then the add with the pop-up said to the carrier's
// "Inv_Mgmt_Behaviour" with (item, x, y); without that behaviour nothing is added.
void addItemWithPopup(com::quentyl::models::Actor& carrier, const std::string& item, double x, double y);

// Whether a click may pick an item up now: the game runs, nothing is being examined,
// no cut-scene plays and no item is selected (Selected_Item is exactly "none").
bool canPickUp();
// The item goes to the inventory with its pop-up (the pickup's position, rounded, as
// the add's place), <item>_PickedUp becomes true and the pickup is recycled.
void pickUp(const std::shared_ptr<com::quentyl::models::Actor>& pickup, const std::string& item);

}  // namespace scripts::kit
