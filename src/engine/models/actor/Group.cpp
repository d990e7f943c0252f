/*
 * Keeps each member's first-entry position and filing up to date as the list changes. Appends and
 * removals are handled cheaply, and syncPlaces rebuilds everything when the list was replaced or
 * its length no longer matches. membersNear merges grid hits with guest box tests, then sorts them
 * by position into list order.
 */
#include "engine/models/actor/Group.h"

#include <algorithm>

#include "engine/models/Actor.h"
#include "engine/models/actor/ActorGrid.h"

namespace com::quentyl::models::actor {

void Group::addChild(const rt::Value& actor) {
  list->push(actor);
  if (!grid_) return;
  // The quick path holds only when the places matched the list before this push. A repeated entry
  // keeps its first position, because place ignores actors already placed.
  if (placedList_ == list.get() && placedEntries_ + 1 == list->items.size()) {
    ++placedEntries_;
    place(actor.ptr<Actor>());
  } else {
    syncPlaces();
  }
}

void Group::removeChild(const rt::Value& actor) {
  auto& items = list->items;
  const size_t before = items.size();
  std::erase_if(items, [&](const rt::Value& v) { return v.same(actor); });
  if (!grid_) return;
  // Removal stays quick only if the places matched the list before. The actor leaves places and
  // guests but stays filed in the grid.
  if (placedList_ == list.get() && placedEntries_ == before) {
    placedEntries_ = items.size();
    if (auto* a = actor.ptr<Actor>()) {
      places_.erase(a);
      std::erase_if(guests_, [a](const std::shared_ptr<Actor>& g) { return g.get() == a; });
    }
  } else {
    syncPlaces();
  }
}

void Group::useGrid(std::shared_ptr<ActorGrid> grid) {
  grid_ = std::move(grid);
  placedList_ = nullptr;
  if (grid_) syncPlaces();
}

void Group::place(Actor* a) {
  if (!a || !places_.try_emplace(a, nextPlace_++).second) return;
  // Filed under this group's id: its own members, and a member already filed here.
  const GridPlace& p = a->gridPlace;
  const bool filedHere = p.grid == grid_.get() && p.bucket == ID;
  // A member of this group's id is filed here unless it is filed in this grid under another
  // bucket, and a member filed here earlier stays here. Any other member becomes a guest.
  if (filedHere || (a->groupID == ID && p.grid != grid_.get()))
    grid_->file(*a, ID);
  else
    guests_.push_back(a->self());
}

void Group::syncPlaces() {
  places_.clear();
  guests_.clear();
  nextPlace_ = 0;
  for (auto& v : list->items) place(v.ptr<Actor>());
  placedList_ = list.get();
  placedEntries_ = list->items.size();
}

void Group::membersNear(double x0, double y0, double x1, double y1, std::vector<Actor*>& out) {
  out.clear();
  if (!grid_) {
    for (auto& v : list->items)
      if (auto* a = v.ptr<Actor>()) out.push_back(a);
    return;
  }
  if (placedList_ != list.get() || placedEntries_ != list->items.size()) syncPlaces();
  near_.clear();
  grid_->query(ID, x0, y0, x1, y1, near_);
  for (auto& g : guests_)
    if (g->colX + g->cacheWidth >= x0 && g->colY + g->cacheHeight >= y0 && g->colX <= x1 && g->colY <= y1)
      near_.push_back(g.get());
  ordered_.clear();
  for (Actor* a : near_)
    if (auto it = places_.find(a); it != places_.end()) ordered_.emplace_back(it->second, a);
  // Grid and guest hits come in no order; sorting restores list order, and hits no longer placed
  // are dropped.
  if (ordered_.size() > 1) std::sort(ordered_.begin(), ordered_.end());
  for (auto& [at, a] : ordered_) out.push_back(a);
}

RT_REFLECT(Group, "com.quentyl.models.actor.Group", rt::Object) {
  c.field("ID", &Group::ID)
      .field("name", &Group::name)
      .field("list", &Group::list)
      .field("sID", &Group::sID)
      .method("addChild", &Group::addChild)
      .method("removeChild", &Group::removeChild);
}

}  // namespace com::quentyl::models::actor
