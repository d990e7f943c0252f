/*
 * Keeps Inv_Map in step with the item catalogue: filling writes each row's icon actor type,
 * emptying clears the keys but keeps the map object, and lookup turns an item into its icon type.
 */
#include "game/kit/InventoryMap.h"

#include "engine/models/actor/ActorType.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/kit/Resources.h"
#include "runtime/Trace.h"

namespace scripts::kit {

using com::quentyl::models::actor::ActorType;

namespace {
constexpr const char* INV_MAP = "Inv_Map";
}

void fillInventoryMap() {
  auto map = mapAttribute(INV_MAP);
  for (const auto& row : INVENTORY_CATALOGUE) map->set(row.item, rt::Value(actorType(row.iconType)));
}

void emptyInventoryMap() {
  auto map = attribute(INV_MAP).stringMap();
  if (!map) return;
  // The keys are collected first so the map is not changed while it is being iterated.
  std::vector<std::string> keys;
  for (auto& [key, value] : *map) keys.push_back(key);
  for (const auto& key : keys) map->remove(key);
}

std::shared_ptr<ActorType> iconTypeOf(const rt::Value& item) {
  const std::string name = item.toString();
  auto map = attribute(INV_MAP).stringMap();
  // Both a missing map and an entry that is not an actor type give null here.
  auto type = map ? map->get(name).as<ActorType>() : nullptr;
  if (!type) RT_TRACE("No icon for the item " + name);
  return type;
}

}  // namespace scripts::kit
