#include "engine/models/actor/ActorGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/models/Actor.h"

namespace com::quentyl::models::actor {

namespace {

// Cells are addressed by 32-bit coordinates; a box beyond this many cells from the
// origin is treated as large.
constexpr double kMaxCell = 1 << 30;

bool cellOf(double v, int32_t& cell) {
  const double c = std::floor(v / ActorGrid::CELL);
  if (!(c > -kMaxCell && c < kMaxCell)) return false;  // also NaN
  cell = static_cast<int32_t>(c);
  return true;
}

void drop(std::vector<Actor*>& v, Actor* a) {
  auto it = std::find(v.begin(), v.end(), a);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}

}  // namespace

template <class F>
void ActorGrid::forEachFiled(F&& f) {
  for (auto& [id, bucket] : buckets_) {
    for (auto& [k, actors] : bucket.cells)
      for (Actor* a : actors) f(a);
    for (Actor* a : bucket.large) f(a);
  }
}

ActorGrid::~ActorGrid() {
  forEachFiled([](Actor* a) { a->gridPlace = GridPlace{}; });
}

ActorGrid::Range ActorGrid::rangeOf(double x0, double y0, double x1, double y1) {
  Range r{0, 0, -1, -1, true};
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  if (!cellOf(x0, r.x0) || !cellOf(y0, r.y0) || !cellOf(x1, r.x1) || !cellOf(y1, r.y1)) return r;
  const int64_t cells = (static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.y1) - r.y0 + 1);
  r.large = cells > MAX_CELLS;
  return r;
}

ActorGrid::Range ActorGrid::rangeOf(const Actor& a) {
  return rangeOf(a.colX, a.colY, a.colX + a.cacheWidth, a.colY + a.cacheHeight);
}

void ActorGrid::file(Actor& a, int32_t bucket) {
  GridPlace& p = a.gridPlace;
  if (p.grid == this && p.bucket == bucket) {
    refile(a);
    return;
  }
  if (p.grid == this)
    erase(a);
  else if (p.grid)
    p.grid->remove(a);
  insert(a, bucket, rangeOf(a));
}

void ActorGrid::refile(Actor& a) {
  const Range r = rangeOf(a);
  const GridPlace& p = a.gridPlace;
  if (p.large && r.large) return;
  if (!p.large && !r.large && p.x0 == r.x0 && p.y0 == r.y0 && p.x1 == r.x1 && p.y1 == r.y1) return;
  const int32_t bucket = p.bucket;
  erase(a);
  insert(a, bucket, r);
}

void ActorGrid::moved(Actor& a) {
  GridPlace& p = a.gridPlace;
  if (p.grid != this || p.moved) return;
  p.moved = true;
  p.movedAt = static_cast<uint32_t>(moved_.size());
  moved_.push_back(&a);
}

void ActorGrid::settle(Actor& a) {
  if (a.gridPlace.grid != this || !a.gridPlace.moved) return;
  forgetMoved(a);
  refile(a);
}

void ActorGrid::forgetMoved(Actor& a) {
  GridPlace& p = a.gridPlace;
  if (!p.moved) return;
  Actor* last = moved_.back();
  moved_[p.movedAt] = last;
  last->gridPlace.movedAt = p.movedAt;
  moved_.pop_back();
  p.moved = false;
}

void ActorGrid::fileMoved() {
  // Filing never marks an actor, so the list does not change under the walk. An actor
  // at a trial position stays marked: its box now is not its own.
  size_t kept = 0;
  for (Actor* a : moved_) {
    if (a->inTrialPosition) {
      a->gridPlace.movedAt = static_cast<uint32_t>(kept);
      moved_[kept++] = a;
      continue;
    }
    a->gridPlace.moved = false;
    refile(*a);
  }
  moved_.resize(kept);
}

void ActorGrid::remove(Actor& a) {
  if (a.gridPlace.grid != this) return;
  forgetMoved(a);
  erase(a);
  a.gridPlace.grid = nullptr;
}

void ActorGrid::insert(Actor& a, int32_t bucket, const Range& r) {
  GridPlace& p = a.gridPlace;
  p.grid = this;
  p.bucket = bucket;
  p.large = r.large;
  p.x0 = r.x0;
  p.y0 = r.y0;
  p.x1 = r.x1;
  p.y1 = r.y1;
  ++count_;
  Bucket& b = buckets_[bucket];
  if (r.large) {
    b.large.push_back(&a);
    return;
  }
  for (int32_t cx = r.x0; cx <= r.x1; ++cx)
    for (int32_t cy = r.y0; cy <= r.y1; ++cy) b.cells[key(cx, cy)].push_back(&a);
}

void ActorGrid::erase(Actor& a) {
  const GridPlace& p = a.gridPlace;
  --count_;
  auto found = buckets_.find(p.bucket);
  if (found == buckets_.end()) return;
  Bucket& b = found->second;
  if (p.large) {
    drop(b.large, &a);
    return;
  }
  for (int32_t cx = p.x0; cx <= p.x1; ++cx)
    for (int32_t cy = p.y0; cy <= p.y1; ++cy) {
      auto it = b.cells.find(key(cx, cy));
      if (it == b.cells.end()) continue;
      drop(it->second, &a);
      if (it->second.empty()) b.cells.erase(it);
    }
}

void ActorGrid::query(int32_t bucket, double x0, double y0, double x1, double y1, std::vector<Actor*>& out) {
  fileMoved();
  auto found = buckets_.find(bucket);
  if (found == buckets_.end()) return;
  Bucket& b = found->second;
  if (++stamp_ == 0) {
    // The stamp wrapped: forget every mark so that none can match by accident.
    forEachFiled([](Actor* a) { a->gridPlace.seen = 0; });
    stamp_ = 1;
  }
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  // The box test of simple collision (edges included) on the filed actor's box now,
  // so that only actors that really meet the box are handed on.
  auto take = [&](Actor* a) {
    if (a->gridPlace.seen == stamp_) return;
    a->gridPlace.seen = stamp_;
    if (a->colX + a->cacheWidth >= x0 && a->colY + a->cacheHeight >= y0 && a->colX <= x1 && a->colY <= y1)
      out.push_back(a);
  };
  for (Actor* a : b.large) take(a);
  const Range r = rangeOf(x0, y0, x1, y1);
  if (r.large) {
    // A query box this large visits every actor of the bucket rather than every cell.
    for (auto& [k, actors] : b.cells)
      for (Actor* a : actors) take(a);
    return;
  }
  for (int32_t cx = r.x0; cx <= r.x1; ++cx)
    for (int32_t cy = r.y0; cy <= r.y1; ++cy) {
      auto it = b.cells.find(key(cx, cy));
      if (it == b.cells.end()) continue;
      for (Actor* a : it->second) take(a);
    }
}

}  // namespace com::quentyl::models::actor
