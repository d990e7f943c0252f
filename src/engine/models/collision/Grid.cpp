/*
 * Implements a tile collision grid as a Hitbox whose cells are stored as rows of bools. getTile,
 * setTile and setRect turn pixel coordinates into cells when usePositions is set, then reach the
 * bounds-checked cell and store helpers. A hitbox or another mask is turned into a cell range, and
 * firstSolid looks for the first solid cell in it; a hitbox hit records that cell's box.
 */
#include "engine/models/collision/Grid.h"

#include <algorithm>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/collision/Pixelmask.h"
#include "engine/utils/Utils.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::models::collision {

Grid::Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x, int32_t y) : Hitbox() {
  // Grid becomes the lookup class. The entries below join those from Mask and Hitbox and fill all
  // four slots of the table: Mask, Masklist, Hitbox and Pixelmask.
  setClass(Grid::staticClass());
  // Only zero is refused. Negative sizes give negative counts, and max(rows, 0) then leaves data
  // empty.
  if (width == 0 || height == 0 || tileWidth == 0 || tileHeight == 0) rt::throwText("Illegal Grid, sizes cannot be 0.");
  // Counts truncate: width 100 with tile 32 gives 3 columns, so the last 4 pixels have no cell.
  columns = rt::truncToInt(static_cast<double>(width) / tileWidth);
  rows = rt::truncToInt(static_cast<double>(height) / tileHeight);
  _tile.setTo(0, 0, tileWidth, tileHeight);
  _width = width;
  _height = height;
  _x = x;
  _y = y;
  groupID = GameModel::TERRAIN_ID;
  addCheck(Mask::staticClass(), Test::CollideMask);
  addCheck(Hitbox::staticClass(), Test::CollideHitbox);
  addCheck(Pixelmask::staticClass(), Test::CollidePixelmask);
  // Rows start empty and grow on store; a cell that was never set reads false.
  data.assign(static_cast<size_t>(std::max(rows, 0)), {});
}

bool Grid::checkTile(int32_t column, int32_t row) const {
  return column >= 0 && column <= columns - 1 && row >= 0 && row <= rows - 1;
}

bool Grid::cell(int32_t column, int32_t row) const {
  if (!checkTile(column, row)) return false;
  auto& r = data[static_cast<size_t>(row)];
  // A column past the row's stored length reads as empty.
  return static_cast<size_t>(column) < r.size() && r[static_cast<size_t>(column)];
}

void Grid::store(int32_t column, int32_t row, bool solid_) {
  if (!checkTile(column, row)) return;
  auto& r = data[static_cast<size_t>(row)];
  // Grows the row with false cells up to the written column, so clearing a cell past the end also
  // grows the row.
  if (static_cast<size_t>(column) >= r.size()) r.resize(static_cast<size_t>(column) + 1, false);
  r[static_cast<size_t>(column)] = solid_;
}

bool Grid::getTile(int32_t column, int32_t row) const {
  if (usePositions) {
    // Pixel 70 with 32-pixel tiles maps to cell 2.
    column = rt::truncToInt(static_cast<double>(column) / _tile.width);
    row = rt::truncToInt(static_cast<double>(row) / _tile.height);
  }
  return cell(column, row);
}

void Grid::setTile(int32_t column, int32_t row, bool solid_) {
  if (usePositions) {
    column = rt::truncToInt(static_cast<double>(column) / _tile.width);
    row = rt::truncToInt(static_cast<double>(row) / _tile.height);
  }
  store(column, row, solid_);
}

void Grid::setRect(int32_t column, int32_t row, int32_t width, int32_t height, bool solid_) {
  if (usePositions) {
    column = rt::truncToInt(static_cast<double>(column) / _tile.width);
    row = rt::truncToInt(static_cast<double>(row) / _tile.height);
    // The size is divided on its own, not as an end point: x 30, width 40 and tile 32 give column
    // 0 and width 1.
    width = rt::truncToInt(static_cast<double>(width) / _tile.width);
    height = rt::truncToInt(static_cast<double>(height) / _tile.height);
  }
  // store skips cells outside the grid, so the rectangle may hang over the edges.
  for (int32_t r = row; r < row + height; ++r)
    for (int32_t c = column; c < column + width; ++c) store(c, r, solid_);
}

bool Grid::firstSolid(double left, double top, double width, double height, int32_t& column, int32_t& row) const {
  const double tw = _tile.width, th = _tile.height;
  // Cells outside the grid read as empty, so the scan keeps to the grid.
  const int32_t c0 = std::max(rt::truncToInt(left / tw), 0);
  // The minus 1 keeps a box that ends exactly on a cell boundary out of the next cell: left 0,
  // width 32 and tile 32 give c1 = 0.
  const int32_t c1 = std::min(rt::truncToInt((left + width - 1) / tw), columns - 1);
  const int32_t r0 = std::max(rt::truncToInt(top / th), 0);
  const int32_t r1 = std::min(rt::truncToInt((top + height - 1) / th), rows - 1);
  // Scans row by row. An empty range, where c0 > c1 or r0 > r1, finds nothing.
  for (int32_t r = r0; r <= r1; ++r)
    for (int32_t c = c0; c <= c1; ++c)
      if (cell(c, r)) {
        column = c;
        row = r;
        return true;
      }
  return false;
}

bool Grid::collideHitbox(Hitbox& other) {
  // The shared scratch rectangle from Utils holds only the other box's corner here; its size is
  // not used.
  auto& scratch = *utils::Utils::rect;
  scratch.x = other.parent->colX + other._x;
  scratch.y = other.parent->colY + other._y;
  int32_t c = 0, r = 0;
  if (!firstSolid(scratch.x, scratch.y, other._width, other._height, c, r)) return false;
  // Records the hit cell in grid pixels and gives the other hitbox the terrain group as its
  // lastColID. lastCheckedMask is left untouched.
  lastBounds.setTo(c * _tile.width, r * _tile.height, _tile.width, _tile.height);
  other.lastColID = groupID;
  return true;
}

bool Grid::collideMask(Mask& other) {
  const Actor& o = *other.parent;
  int32_t c = 0, r = 0;
  // Uses the other parent's box relative to this grid's parent: a grid whose parent is at colX 100
  // sees an actor at colX 164 from grid x 64. Nothing is recorded on a hit.
  return firstSolid(o.colX - parent->colX, o.colY - parent->colY, o.cacheWidth, o.cacheHeight, c, r);
}

bool Grid::collidePixelmask(Pixelmask&) {
  RT_TRACE("Pixelmasks will not work in Grid collisions on this platform.");
  return false;
}

void Grid::squareProjection(const platform::PointPtr& axis, const platform::PointPtr& out) {
  // Swaps the coordinates unless y is larger: axis (3, 1) gives (1, 3), and axis (1, 3) stays (1,
  // 3).
  if (axis->y > axis->x)
    out->setTo(axis->x, axis->y);
  else
    out->setTo(axis->y, axis->x);
}

// Tile sizes are read-only properties; data is not registered.
RT_REFLECT(Grid, "com.quentyl.models.collision.Grid", Hitbox) {
  c.field("usePositions", &Grid::usePositions)
      .field("columns", &Grid::columns)
      .field("rows", &Grid::rows)
      .property("tileWidth", &Grid::get_tileWidth, nullptr)
      .property("tileHeight", &Grid::get_tileHeight, nullptr)
      .method("setTile", &Grid::setTile)
      .method("clearTile", &Grid::clearTile)
      .method("checkTile", &Grid::checkTile)
      .method("getTile", &Grid::getTile)
      .method("setRect", &Grid::setRect)
      .method("clearRect", &Grid::clearRect)
      .method("squareProjection", &Grid::squareProjection);
}

}  // namespace com::quentyl::models::collision
