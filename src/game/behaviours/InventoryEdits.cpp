/*
 * Adding an item shows a pickup pop-up, appends the name to the first page with room, stores its
 * index in _Invslot and then shows it on the HUD. A pop-up holds one of three slot flags until a
 * task clears it POPUP_MS later. Removing clears the three found flags, sets the flag of each page
 * the name leaves, and rebuilds the HUD. Both steps ask for the caller's refresh REFRESH_DELAY_MS
 * later.
 */
#include "game/behaviours/InventoryEdits.h"

#include <cmath>

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/Resources.h"

namespace scripts {

namespace {

// Pairs a slot flag with the attribute name it is announced under, so the delayed task can clear
// the same flag on the script it is handed.
struct PopupSlot {
  bool InventoryEdits::*flag;
  const char* field;
};
constexpr PopupSlot POPUP_SLOTS[] = {{&InventoryEdits::_ShowItemSlot1InUse, "_ShowItemSlot1InUse"},
                                     {&InventoryEdits::_ShowItemSlot2InUse, "_ShowItemSlot2InUse"},
                                     {&InventoryEdits::_ShowItemSlot3InUse, "_ShowItemSlot3InUse"}};
// Entry page - 1 names the found flag of pages 1 to 3.
constexpr const char* FOUND_FIELDS[] = {"_RemovedItemFromInv1", "_RemovedItemFromInv2", "_RemovedItemFromInv3"};

// Creates the actor and shouts the push to it.
void push(int32_t type, double x, double y, const char* layer, const char* direction) {
  if (auto a = kit::createOnLayer(type, x, y, layer)) a->shout(direction, nullptr);
}

// The picture sits 11 right of and 10 below its frame, one layer above it, and gets the same push
// so both move together.
void popupAt(double frameX, double frameY, const char* direction) {
  push(kit::POPUP_FRAME, frameX, frameY, "HUD1", direction);
  push(kit::POPUP_PICTURE, frameX + 11, frameY + 10, "HUD2", direction);
}

}  // namespace

void InventoryEdits::showPopup(Script& self, const ActorPtr& owner) {
  for (int i = 0; i < 3; ++i) {
    const PopupSlot& slot = POPUP_SLOTS[i];
    // The first free slot is taken: with slot 1 busy and slot 2 free, i = 1 and the pop-up goes at
    // y = 55.
    if (this->*slot.flag) continue;
    // The flag is set before the timer starts, so a second add within 5000 ms takes the next slot.
    kit::assign(self, slot.field, this->*slot.flag, true);
    popupAt(-46, 5 + 50 * i, "_customEvent_PushRight");
    kit::later(
        self, POPUP_MS,
        [slot](Script& script) {
          // The task is handed the script rather than this; the cast finds its InventoryEdits part
          // and skips any other kind of script.
          if (auto* edits = dynamic_cast<InventoryEdits*>(&script))
            kit::assign(script, slot.field, edits->*slot.flag, false);
        },
        owner);
    return;
  }
  // All three slots are busy: this pop-up goes at y = 155, below slot 3 at 105, with no flag or
  // timer, so overflow pop-ups pile up there.
  popupAt(-46, 155, "_customEvent_PushRight");
}

void InventoryEdits::addWithEffect(Script& self, const std::string& item, const ActorPtr& owner,
                                   std::function<void()> refresh) {
  showPopup(self, owner);
  const int page = kit::pageWithRoom();
  auto list = kit::inventoryPage(page);
  list->push(rt::Value(item));
  // The new last index: a page holding 3 names before the push gives 3. showOnHud reads it, so it
  // is set first.
  kit::assign(self, "_Invslot", _Invslot, static_cast<double>(list->length() - 1));
  showOnHud(item, page);
  kit::later(REFRESH_DELAY_MS, std::move(refresh));
}

// Page 1, or the page shown, gets the icon; a page after the page shown is slid to;
// a page before it shows nothing until the refresh.
void InventoryEdits::showOnHud(const std::string& item, int page) {
  const rt::Value shown = kit::attribute("Current_Inv");
  int current = 0;
  for (int p = 1; p <= kit::PAGE_COUNT; ++p)
    if (kit::holdsNumberEqualTo(shown, p)) current = p;
  // Page 1 always gets the icon, even while another page is shown.
  if (page == 1 || page == current) {
    const int slot = static_cast<int>(std::trunc(_Invslot));
    kit::createIcon(rt::Value(item), kit::slotX(slot), kit::slotY(slot));
  } else if (current >= 1 && page > current) {
    // For example, current 1 and page 3 sends "_customEvent_1to3" and makes 3 the shown page.
    Script::sayToScene("Inventory_Behaviour", "_customEvent_" + std::to_string(current) + "to" + std::to_string(page));
    kit::setAttribute("Current_Inv", rt::Value(page));
  }
}

void InventoryEdits::removeItem(Script& self, const std::string& item, std::function<void()> refresh) {
  bool* found[] = {&_RemovedItemFromInv1, &_RemovedItemFromInv2, &_RemovedItemFromInv3};
  // Cleared first, so that only the pages the name leaves this time end up true.
  for (int i = 0; i < 3; ++i) kit::assign(self, FOUND_FIELDS[i], *found[i], false);
  kit::removeFromPages(item, [&](int page) { kit::assign(self, FOUND_FIELDS[page - 1], *found[page - 1], true); });
  kit::stepBackFromEmptiedPage();
  kit::tearDownHud();
  kit::createHudBuilder();
  kit::later(REFRESH_DELAY_MS, std::move(refresh));
}

void InventoryEdits::notePickup(const std::string& animation) {
  kit::setAttribute("ShowItem_Animation", rt::Value(animation));
  // The same 11, 10 frame-to-picture offset as popupAt, from the right edge and pushed left; it
  // needs no slot flag.
  push(kit::POPUP_FRAME, 480, 5, "HUD1", "_customEvent_PushLeft");
  push(kit::POPUP_PICTURE, 491, 15, "HUD2", "_customEvent_PushLeft");
}

}  // namespace scripts
