#include "game/kit/InventoryPages.h"

#include "game/kit/GameValues.h"
#include "game/kit/NumberText.h"

namespace scripts::kit {

std::string pageName(int page) { return page == 1 ? "Inventory" : "Inventory" + std::to_string(page); }

rt::ListPtr inventoryPage(int page) { return listAttribute(pageName(page)); }

int pageWithRoom() {
  const int32_t n1 = inventoryPage(1)->length(), n2 = inventoryPage(2)->length(), n3 = inventoryPage(3)->length();
  if (n1 <= PAGE_SIZE - 1) return 1;
  if (n1 == PAGE_SIZE && n2 <= PAGE_SIZE - 1) return 2;
  if (n2 == PAGE_SIZE && n3 <= PAGE_SIZE - 1) return 3;
  return 4;
}

namespace {

// Walks the page by index; every entry whose text is the name removes the first entry
// equal to it, and the walk goes on with the next index (so of two equal names in a
// row only the first goes).
bool walk(const rt::ListPtr& page, const std::string& name) {
  bool found = false;
  for (int32_t i = 0; i < page->length(); ++i)
    if (text(page->get(i)) == name) {
      page->remove(rt::Value(name));
      found = true;
    }
  return found;
}

// The first name of page k+1 goes to the end of page k.
void moveBack(int page) {
  auto from = inventoryPage(page + 1);
  if (from->empty()) return;
  inventoryPage(page)->push(from->get(0));
  from->splice(0, 1);
}

}  // namespace

void removeFromPages(const std::string& name, const std::function<void(int)>& found) {
  const bool empty2 = inventoryPage(2)->empty(), empty3 = inventoryPage(3)->empty(), empty4 = inventoryPage(4)->empty();
  if (empty2 && empty3 && empty4) {
    inventoryPage(1)->remove(rt::Value(name));
    return;
  }
  // The pages that hold names; the last of them is walked without a found flag.
  const int last = empty3 && empty4 ? 2 : empty4 ? 3 : 4;
  int foundOn = 0;
  for (int page = 1; page <= last; ++page) {
    const bool here = walk(inventoryPage(page), name);
    if (page == last) break;
    if (here) {
      found(page);
      if (!foundOn) foundOn = page;
    }
  }
  if (!foundOn) return;
  for (int page = foundOn; page < last; ++page) moveBack(page);
}

void stepBackFromEmptiedPage() {
  const rt::Value shown = attribute("Current_Inv");
  for (int page = 2; page <= PAGE_COUNT; ++page)
    if (holdsNumberEqualTo(shown, page)) {
      if (inventoryPage(page)->empty()) setAttribute("Current_Inv", rt::Value(page - 1));
      return;
    }
}

void addAheadOfPhone(const std::function<void()>& add) {
  auto first = inventoryPage(1);
  const bool phoneTaken = first->length() < PAGE_SIZE && first->remove(rt::Value("Phone"));
  add();
  if (phoneTaken) inventoryPage(1)->push(rt::Value("Phone"));
}

double slotX(int slot) { return numberOf(listAttribute("InventoryX")->get(slot)); }

double slotY(int slot) { return numberOf(listAttribute("InventoryY")->get(slot)); }

}  // namespace scripts::kit
