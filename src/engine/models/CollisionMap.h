#pragma once
// Which collision groups collide: a square table of cells indexed by group ids 0 up to
// the largest declared id, of which only the cells set are kept (as a set of pairs, and
// for the small ids every game uses as bits), so the table costs what the data's pairs
// cost, whatever the ids. A cell that was never set, or an id without a cell (negative,
// or above the largest), reads false.

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace com::quentyl::models {

class CollisionMap {
 public:
  // Cells for the ids 0 to rows - 1, none of them set.
  void reset(int64_t rows);
  void clear() { reset(0); }

  // The number of rows (and columns): the largest id with a cell plus one.
  int64_t size() const { return rows_; }
  bool hasCell(int32_t id) const { return id >= 0 && id < rows_; }

  // Sets the cells (a, b) and (b, a); false, and nothing set, when either id has no cell.
  bool set(int32_t a, int32_t b);
  bool collides(int32_t a, int32_t b) const;
  // The number of cells set.
  size_t cellsSet() const;

 private:
  static constexpr int32_t kBitRows = 64;
  static uint64_t key(int32_t a, int32_t b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  }
  void mark(int32_t a, int32_t b);

  int64_t rows_ = 0;
  // Row a's columns below kBitRows, for a below kBitRows.
  std::array<uint64_t, kBitRows> bits_{};
  // Every other cell set, as key(a, b).
  std::unordered_set<uint64_t> pairs_;
};

}  // namespace com::quentyl::models
