#pragma once
// The game attribute Inv_Map: item name to the actor type of the item's icon. The save
// code empties it before every write of the save store and fills it again afterwards,
// so the store always holds it empty; the inventory looks icons up in it.

#include <memory>

#include "runtime/Value.h"

namespace com::quentyl::models::actor {
class ActorType;
}

namespace scripts::kit {

// Sets every catalogue row (INVENTORY_CATALOGUE) in Inv_Map, in table order; other
// entries stay. The map object is kept (made when the game attributes hold none).
void fillInventoryMap();
// Removes every key of Inv_Map, keeping the map object.
void emptyInventoryMap();
// The icon actor type of a page entry. A name without an entry, or an entry that is no
// actor type, is traced ("No icon for the item <name>") and gives null, so no icon is
// made for it.
std::shared_ptr<com::quentyl::models::actor::ActorType> iconTypeOf(const rt::Value& item);

}  // namespace scripts::kit
