#pragma once
// The inventory HUD: the item icons of the page shown (members of the item icon group)
// on "InvItems", and the fixed HUD actors that the HUD builder (type 303) creates. A
// rebuild tears all of them down and creates a new HUD builder, whose behaviour lays
// out the page "Current_Inv" again.

#include <cstdint>
#include <memory>

#include "runtime/Value.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts::kit {

// Actor group and actor types of the inventory HUD.
constexpr int32_t ITEM_ICON_GROUP = 6;
constexpr int32_t HUD_BUILDER = 303;
constexpr int32_t INVENTORY_BAR = 305;
constexpr int32_t ARROW_BACK = 238;
constexpr int32_t ARROW_FORWARD = 240;
constexpr int32_t PAUSE_BUTTON = 307;
constexpr int32_t EXAMINE_VIEW = 415;
constexpr int32_t JOURNAL_ICON = 421;
constexpr int32_t POPUP_FRAME = 845;
constexpr int32_t POPUP_PICTURE = 160;

// The icon of a page entry at (x, y) on "InvItems"; null (traced) when Inv_Map has no
// icon type for it.
std::shared_ptr<com::quentyl::models::Actor> createIcon(const rt::Value& item, double x, double y);
// Recycles every live item icon, then every live actor of type 307, 238, 240, 303, 305
// and 415, in this order.
void tearDownHud();
// An actor of type 303 at (0, 220) on "HUD1".
void createHudBuilder();

}  // namespace scripts::kit
