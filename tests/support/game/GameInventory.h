#pragma once
// Reading and setting the inventory in game tests: the four pages as lists of names, and
// the item icons shown (the item's name is its icon type's name in the sample data).

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "runtime/List.h"
#include "support/game/GameHarness.h"

namespace game_testing {

using Pages = std::vector<std::vector<std::string>>;

// Fills the four pages in place (missing pages are emptied).
inline void setPages(GameHarness& game, const Pages& pages) {
  for (int k = 1; k <= 4; ++k) {
    auto list = game.attribute(scripts::kit::pageName(k)).list();
    list->clear();
    if (static_cast<size_t>(k) <= pages.size())
      for (const auto& name : pages[static_cast<size_t>(k - 1)]) list->push(rt::Value(name));
  }
}

inline Pages pagesOf(const GameHarness& game) {
  Pages out;
  for (int k = 1; k <= 4; ++k) {
    out.emplace_back();
    for (auto& v : game.attribute(scripts::kit::pageName(k)).list()->items) out.back().push_back(v.toString());
  }
  return out;
}

// `count` item names of the catalogue from row `from` on (to fill pages with).
inline std::vector<std::string> catalogueItems(size_t from, size_t count) {
  std::vector<std::string> out;
  for (size_t i = from; i < from + count; ++i) out.emplace_back(scripts::kit::INVENTORY_CATALOGUE[i].item);
  return out;
}

struct IconShown {
  std::string item;
  double x, y;
  bool operator==(const IconShown& o) const { return item == o.item && x == o.x && y == o.y; }
};

inline std::ostream& operator<<(std::ostream& os, const IconShown& i) {
  return os << i.item << "@(" << i.x << ", " << i.y << ")";
}

// The live item icons, in group order.
inline std::vector<IconShown> iconsShown() {
  std::vector<IconShown> out;
  for (auto& a : scripts::kit::liveMembersOfGroup(6))
    out.push_back({a->getType()->name, a->getX(false), a->getY(false)});
  return out;
}

}  // namespace game_testing
