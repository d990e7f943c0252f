#pragma once
// The tile grid of one interactive scene layer, the lowest child of its Layer: the
// tile of every cell and the autotile variant drawn there, and, for simple
// collision, the grid of solid cells (mounted as an invisible terrain actor).
//
// Drawing rebuilds the layer's retained graphics from the cells the camera can see
// plus two in each direction, one batched tile draw per run of cells that share a
// tile sheet; the engine asks for it only when the view crossed into another cell, a
// cell was set, or an animated tile drawn in the window changed frame. Positions are
// image-set pixels (cell × tile size × Engine::SCALE) from the layer's origin.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/models/collision/Grid.h"
#include "engine/models/scene/Tile.h"
#include "platform/display/Sprite.h"

namespace com::quentyl::models {
class Scene;
}

namespace com::quentyl::models::scene {

class Tileset;

class TileLayer : public platform::Sprite {
  RT_OBJECT(TileLayer)
 public:
  // A grid of more cells is a data error (raised by the constructor).
  static constexpr int64_t MAX_CELLS = 1 << 24;
  static constexpr int64_t TILESET_CACHE_MULTIPLIER = 1000000;
  // Cache key (tileset id × TILESET_CACHE_MULTIPLIER + tile id) -> the tile's source
  // rectangle, shared by all tile layers for the run; an entry marks the tile prepared.
  static inline std::unordered_map<int64_t, platform::Rectangle> cacheSource;
  // Neighbour flag -> offset (columns, rows) of that neighbour.
  static const std::vector<std::pair<int32_t, platform::Point>> autotileFlagPointMap;

  TileLayer() = default;
  // Raises a text error when numCols × numRows is above MAX_CELLS.
  TileLayer(int32_t layerID, int32_t zOrder, const std::shared_ptr<Scene>& scene, int32_t numCols, int32_t numRows);

  virtual void reset() { setAlpha(1); }
  virtual void clearBitmap() {}
  virtual void setPosition(int32_t, int32_t) {}
  // Mounts grid (when there is one) as an invisible terrain actor of the engine's top
  // layer in the terrain group.
  virtual void mountGrid();
  // Sets a cell (cells outside the grid are ignored) and resets its variant to 0; with
  // updateAutotiles, and when the cell's old or new tile is an autotile, recomputes
  // the variants of the cell and its eight neighbours.
  virtual void setTileAt(int32_t row, int32_t col, const TilePtr& tile, bool updateAutotiles = true);
  // Null outside the grid or for an empty cell.
  virtual TilePtr getTileAt(int32_t row, int32_t col) const;
  virtual void updateAutotilesNear(int32_t row, int32_t col);
  // The variant of an autotile cell from its neighbours: a neighbour outside the grid
  // or holding the very same tile joins; any other adds its flag.
  virtual void updateAutotile(int32_t row, int32_t col);
  // Redraws the visible cells for the scrolled camera offset (image-set pixels, zero
  // or negative). A layer that never held a tile is left untouched.
  virtual void draw(int32_t viewX, int32_t viewY);

  // The variant index stored for a cell; 0 outside the grid.
  int32_t autotileDataAt(int32_t row, int32_t col) const;
  void setAutotileData(int32_t row, int32_t col, int32_t variant);
  // Whether the drawn picture is out of date: a cell was set since the last draw, or
  // an animated tile drawn then has changed frame since.
  bool needsRedraw() const;

  int32_t layerID = 0;
  int32_t zOrder = 0;
  collision::GridPtr grid;
  std::weak_ptr<Scene> scene;
  int32_t numRows = 0;
  int32_t numCols = 0;
  std::string blendName = "NORMAL";
  bool noTiles = true;
  // How many times draw rebuilt the picture.
  int32_t drawCount = 0;

 private:
  bool inside(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < numRows && col < numCols; }
  size_t index(int32_t row, int32_t col) const {
    return static_cast<size_t>(row) * static_cast<size_t>(numCols) + static_cast<size_t>(col);
  }
  void flushBatch(int32_t flags);

  std::vector<TilePtr> cells_;         // row by row
  std::vector<int32_t> autotileData_;  // row by row
  bool changed_ = false;
  // The animated tiles of the last drawn window and the frame each showed.
  std::vector<std::pair<TilePtr, int32_t>> drawnAnimated_;
  // The batch being built: the sheet and its records (x, y, tile index).
  platform::TilesheetPtr batchSheet_;
  std::vector<double> batch_;
};

using TileLayerPtr = std::shared_ptr<TileLayer>;

}  // namespace com::quentyl::models::scene
