#pragma once
// A uniform grid over scene pixels that files actors by their collision box
// (colX, colY, cacheWidth, cacheHeight), so that simple collision looks only at the
// actors near a trial position instead of at every member of a group. The engine
// keeps one; a group files its members in it as they are added. Actors are filed in
// buckets (a group files its own members under its id), and a query looks in one
// bucket only, so actors of other groups piled up at the same place cost it nothing.
// An actor whose box changes (resetReal and the few places that set the box
// directly) is only marked as moved, and the moved actors are refiled at the next
// query: a body moved by the physics world every step costs a mark, not a refiling,
// while no simple collision asks. A box that spans too many cells, or is not finite,
// goes to its bucket's list that every query of the bucket returns; the exact box and
// mask tests stay with the caller.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::models::actor {

class ActorGrid;

// Where an actor is filed: the grid, its bucket and the cell range of its box.
struct GridPlace {
  ActorGrid* grid = nullptr;
  int32_t bucket = 0;
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool large = false;
  // The last query that returned the actor, so that one query returns it once.
  uint32_t seen = 0;
  // Marked as moved: the cells above may be those of an earlier box; `movedAt` is the
  // actor's index in the grid's list of moved actors.
  bool moved = false;
  uint32_t movedAt = 0;
};

class ActorGrid {
 public:
  // Cell size in scene pixels: about two typical actors across.
  static constexpr double CELL = 32;
  // A box covering more cells than this is kept in the list of large boxes.
  static constexpr int64_t MAX_CELLS = 256;

  ActorGrid() = default;
  // Unfiles every actor still filed.
  ~ActorGrid();
  ActorGrid(const ActorGrid&) = delete;
  ActorGrid& operator=(const ActorGrid&) = delete;

  // Files the actor in the bucket at its current box, or moves it there when its
  // bucket or cells changed. An actor filed in another grid leaves that one first.
  void file(Actor& a, int32_t bucket);
  // The actor's box changed: it is refiled at the next query (or settle).
  void moved(Actor& a);
  // Refiles the actor now if it was marked as moved.
  void settle(Actor& a);
  void remove(Actor& a);
  size_t size() const { return count_; }

  // Every actor filed in the bucket whose box meets the box from (x0, y0) to (x1, y1),
  // edges included, each once, in no particular order. Moved actors are refiled first.
  void query(int32_t bucket, double x0, double y0, double x1, double y1, std::vector<Actor*>& out);

 private:
  struct Range {
    int32_t x0, y0, x1, y1;
    bool large;
  };
  struct Bucket {
    std::unordered_map<int64_t, std::vector<Actor*>> cells;
    std::vector<Actor*> large;
  };
  static Range rangeOf(double x0, double y0, double x1, double y1);
  static Range rangeOf(const Actor& a);
  static int64_t key(int32_t cx, int32_t cy) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cy));
  }
  void insert(Actor& a, int32_t bucket, const Range& r);
  void erase(Actor& a);
  void refile(Actor& a);
  void forgetMoved(Actor& a);
  void fileMoved();
  template <class F>
  void forEachFiled(F&& f);

  std::unordered_map<int32_t, Bucket> buckets_;
  std::vector<Actor*> moved_;
  size_t count_ = 0;
  uint32_t stamp_ = 0;
};

}  // namespace com::quentyl::models::actor
