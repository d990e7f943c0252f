#pragma once
// The inventory pages: the game attributes "Inventory", "Inventory2", "Inventory3" and
// "Inventory4", lists of item names in slot order. Pages 1 to 3 hold eight names at
// most, page 4 any number; a later page holds names only while every earlier one is
// full, so taking a name out moves the first name of each later page one page back.

#include <functional>
#include <string>

#include "runtime/List.h"

namespace scripts::kit {

constexpr int PAGE_COUNT = 4;
constexpr int PAGE_SIZE = 8;

// "Inventory" for page 1, "Inventory<k>" for the others.
std::string pageName(int page);
// The page's list (made when the game attributes hold none).
rt::ListPtr inventoryPage(int page);
// The first page with room for one more name, 4 when the first three are full.
int pageWithRoom();
// Takes the first entry equal to the name off the page that holds it and closes the
// gap. found(page) is called for each of pages 1 to 3 on which the name was found
// (never in the one-page case, where only page 1 is searched).
void removeFromPages(const std::string& name, const std::function<void(int page)>& found);
// Current_Inv steps back one page when the page it shows (2 to 4) is now empty.
void stepBackFromEmptiedPage();
// Runs `add` (an add of one item) so that the item comes before the phone on the first
// page: a "Phone" there is taken off first and put back behind what was added. A full
// first page is left as it is (the add then puts the item where the inventory puts
// it), so the page never holds more than eight and no phone is made up.
void addAheadOfPhone(const std::function<void()>& add);

// The HUD position of slot s of a page ("InventoryX"[s], "InventoryY"[s]); 0 on an
// axis without an entry.
double slotX(int slot);
double slotY(int slot);

}  // namespace scripts::kit
