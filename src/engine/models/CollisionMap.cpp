/*
 * Stores cells whose ids are both below 64 as bits in per-row masks and every other cell as a
 * packed 64-bit pair in a hash set. set writes both orders, so collides answers the same for (a,
 * b) and (b, a).
 */
#include "engine/models/CollisionMap.h"

#include <bit>

namespace com::quentyl::models {

void CollisionMap::reset(int64_t rows) {
  // A negative row count becomes 0, so hasCell then refuses every id.
  rows_ = rows < 0 ? 0 : rows;
  bits_.fill(0);
  pairs_.clear();
}

bool CollisionMap::set(int32_t a, int32_t b) {
  if (!hasCell(a) || !hasCell(b)) return false;
  mark(a, b);
  mark(b, a);
  return true;
}

void CollisionMap::mark(int32_t a, int32_t b) {
  if (a < kBitRows && b < kBitRows)
    bits_[static_cast<size_t>(a)] |= uint64_t{1} << b;
  else
    pairs_.insert(key(a, b));
}

bool CollisionMap::collides(int32_t a, int32_t b) const {
  if (!hasCell(a) || !hasCell(b)) return false;
  // For a = 3 and b = 5, the answer is bit 5 of row 3's mask.
  if (a < kBitRows && b < kBitRows) return (bits_[static_cast<size_t>(a)] >> b) & 1;
  return pairs_.count(key(a, b)) != 0;
}

size_t CollisionMap::cellsSet() const {
  size_t n = pairs_.size();
  // Both orders of a pair are counted, so set(2, 7) adds 2 while set(4, 4) adds 1.
  for (uint64_t row : bits_) n += static_cast<size_t>(std::popcount(row));
  return n;
}

}  // namespace com::quentyl::models
