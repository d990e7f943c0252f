#pragma once
// A grid of solid and empty cells, the collision grid of a tile layer. It tests boxes
// cell by cell: a hitbox by its own box (the grid's own position is not subtracted),
// any other mask by its parent's box relative to the grid's parent. The first solid
// cell of the box's range, row by row, decides. Cells outside the grid read as empty.
// A grid is always in the terrain group (1) and solid; it never meets another grid.

#include <cstdint>
#include <vector>

#include "engine/models/collision/Hitbox.h"
#include "platform/geom/Point.h"

namespace com::quentyl::models::collision {

class Pixelmask;

class Grid : public Hitbox {
  RT_OBJECT(Grid)
 public:
  // Sizes in pixels. Raises "Illegal Grid, sizes cannot be 0." when one of the four
  // sizes is 0.
  Grid(int32_t width, int32_t height, int32_t tileWidth, int32_t tileHeight, int32_t x = 0, int32_t y = 0);

  bool collideMask(Mask& other) override;
  bool collideHitbox(Hitbox& other) override;
  // Pixel masks are not supported: traces a warning and reports no collision.
  virtual bool collidePixelmask(Pixelmask& other);

  virtual void setTile(int32_t column = 0, int32_t row = 0, bool solid = true);
  virtual void clearTile(int32_t column = 0, int32_t row = 0) { setTile(column, row, false); }
  virtual bool checkTile(int32_t column, int32_t row) const;
  virtual bool getTile(int32_t column = 0, int32_t row = 0) const;
  virtual void setRect(int32_t column = 0, int32_t row = 0, int32_t width = 1, int32_t height = 1, bool solid = true);
  virtual void clearRect(int32_t column = 0, int32_t row = 0, int32_t width = 1, int32_t height = 1) {
    setRect(column, row, width, height, false);
  }
  virtual int32_t get_tileWidth() const { return static_cast<int32_t>(_tile.width); }
  virtual int32_t get_tileHeight() const { return static_cast<int32_t>(_tile.height); }
  // Writes the axis to the output, its larger coordinate second.
  virtual void squareProjection(const platform::PointPtr& axis, const platform::PointPtr& out);

  // Coordinates given to getTile, setTile and setRect are pixels (divided by the tile
  // size, truncating) instead of cells.
  bool usePositions = false;
  int32_t columns = 0;
  int32_t rows = 0;
  // Row by row; a row is only as long as its highest cell ever set.
  std::vector<std::vector<bool>> data;
  platform::Rectangle _tile;

 private:
  bool cell(int32_t column, int32_t row) const;
  void store(int32_t column, int32_t row, bool solid);
  // The first solid cell of the box's cell range, row by row.
  bool firstSolid(double left, double top, double width, double height, int32_t& column, int32_t& row) const;
};

using GridPtr = std::shared_ptr<Grid>;

}  // namespace com::quentyl::models::collision
