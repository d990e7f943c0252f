/*
 * Creates and removes the inventory HUD's actors. Icon actors take their types from Inv_Map, and
 * teardown recycles the icons before the fixed HUD actors, so that a new HUD builder can lay out
 * the page again.
 */
#include "game/kit/InventoryHud.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

std::shared_ptr<com::quentyl::models::Actor> createIcon(const rt::Value& item, double x, double y) {
  auto type = iconTypeOf(item);
  return type ? Script::createRecycledActorOnLayer(type, x, y, 1, "InvItems") : nullptr;
}

void tearDownHud() {
  // Each icon is checked again so that members no longer live are not recycled twice.
  for (auto& icon : liveMembersOfGroup(ITEM_ICON_GROUP))
    if (isLive(*icon)) Script::recycleActor(icon);
  for (int32_t type : {PAUSE_BUTTON, ARROW_BACK, ARROW_FORWARD, HUD_BUILDER, INVENTORY_BAR, EXAMINE_VIEW})
    recycleLiveActorsOfType(type);
}

void createHudBuilder() { createOnLayer(HUD_BUILDER, 0, 220, "HUD1"); }

}  // namespace scripts::kit
