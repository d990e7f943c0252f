/*
 * Holds a layer's cells and autotile variants in two row-by-row vectors sized once by the
 * constructor. setTileAt writes a cell and marks the layer changed, and the autotile updates
 * recompute variants from the neighbour offsets in autotileFlagPointMap. draw walks the visible
 * window, fills the shared source cache and records the animated tiles it showed for needsRedraw.
 * It also batches consecutive cells that use one tile sheet through flushBatch.
 */
#include "engine/models/scene/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/actor/Group.h"
#include "engine/models/scene/Autotile.h"
#include "engine/models/scene/Tileset.h"
#include "engine/utils/Utils.h"
#include "platform/display/Tilesheet.h"
#include "runtime/Arguments.h"
#include "runtime/Error.h"

namespace com::quentyl::models::scene {

const std::vector<std::pair<int32_t, platform::Point>> TileLayer::autotileFlagPointMap = {
    {Autotile::CORNER_TL, {-1, -1}}, {Autotile::CORNER_TR, {1, -1}}, {Autotile::CORNER_BR, {1, 1}},
    {Autotile::CORNER_BL, {-1, 1}},  {Autotile::SIDE_L, {-1, 0}},    {Autotile::SIDE_T, {0, -1}},
    {Autotile::SIDE_R, {1, 0}},      {Autotile::SIDE_B, {0, 1}}};

TileLayer::TileLayer(int32_t layerID_, int32_t zOrder_, const std::shared_ptr<Scene>& scene_, int32_t numCols_,
                     int32_t numRows_)
    : layerID(layerID_),
      zOrder(zOrder_),
      scene(scene_),
      numRows(std::max(numRows_, 0)),
      numCols(std::max(numCols_, 0)) {
  // Taken in 64 bits so a huge grid is caught instead of overflowing; negative sizes were already
  // clamped to 0. Example: 5000 by 5000 is 25,000,000 cells, above 16,777,216, and raises.
  const int64_t cells = static_cast<int64_t>(numRows) * numCols;
  if (cells > MAX_CELLS)
    rt::throwText("Tile layer " + std::to_string(layerID) + " is too large: " + std::to_string(numCols) + " by " +
                  std::to_string(numRows) + " cells.");
  cells_.resize(static_cast<size_t>(cells));
  autotileData_.assign(static_cast<size_t>(cells), 0);
}

TilePtr TileLayer::getTileAt(int32_t row, int32_t col) const {
  return inside(row, col) ? cells_[index(row, col)] : nullptr;
}

int32_t TileLayer::autotileDataAt(int32_t row, int32_t col) const {
  return inside(row, col) ? autotileData_[index(row, col)] : 0;
}

void TileLayer::setAutotileData(int32_t row, int32_t col, int32_t variant) {
  if (inside(row, col)) autotileData_[index(row, col)] = variant;
}

void TileLayer::setTileAt(int32_t row, int32_t col, const TilePtr& tile, bool updateAutotiles) {
  if (!inside(row, col)) return;
  // Only a non-null tile clears noTiles and nothing here sets it back, so a layer emptied later
  // still draws.
  if (noTiles && tile) noTiles = false;
  const size_t i = index(row, col);
  const TilePtr& old = cells_[i];
  // Decided before the assignment, because old refers into cells_ and would then see the new tile.
  // Swapping one plain tile for another skips the neighbour update.
  updateAutotiles = updateAutotiles && ((old && old->isAutotile()) || (tile && tile->isAutotile()));
  cells_[i] = tile;
  autotileData_[i] = 0;
  changed_ = true;
  if (updateAutotiles) updateAutotilesNear(row, col);
}

void TileLayer::updateAutotilesNear(int32_t row, int32_t col) {
  // The 3 by 3 block around the cell, clipped to the grid.
  for (int32_t r = row - 1; r <= row + 1; ++r)
    for (int32_t c = col - 1; c <= col + 1; ++c)
      if (inside(r, c)) updateAutotile(r, c);
}

void TileLayer::updateAutotile(int32_t row, int32_t col) {
  if (!inside(row, col)) return;
  const Tile* tile = cells_[index(row, col)].get();
  if (!tile || !tile->isAutotile()) return;
  int32_t flags = 0;
  // Neighbours are compared by tile identity, so a different autotile next door counts as a
  // border. Example: a cell with its own tile on every side but the left sums to SIDE_L.
  for (const auto& [flag, offset] : autotileFlagPointMap) {
    const int32_t c = rt::truncToInt(offset.x + col), r = rt::truncToInt(offset.y + row);
    if (!inside(r, c) || cells_[index(r, c)].get() == tile) continue;
    flags += flag;
  }
  autotileData_[index(row, col)] = tile->autotileFormat->animIndex[static_cast<size_t>(flags)];
}

bool TileLayer::needsRedraw() const {
  if (changed_) return true;
  // A drawn animated tile that moved to another frame forces a redraw even when no cell changed.
  for (const auto& [tile, frame] : drawnAnimated_)
    if (tile->currFrame != frame) return true;
  return false;
}

void TileLayer::flushBatch(int32_t flags) {
  if (batchSheet_ && !batch_.empty()) graphics().drawTiles(batchSheet_, batch_, GameConfig::antialias(), flags);
  batch_.clear();
  batchSheet_ = nullptr;
}

void TileLayer::draw(int32_t viewX, int32_t viewY) {
  if (noTiles) return;
  ++drawCount;
  changed_ = false;
  drawnAnimated_.clear();
  graphics().clear();
  auto s = scene.lock();
  // Without a live scene or with a zero tile size the layer is left cleared.
  if (!s || s->tileWidth <= 0 || s->tileHeight <= 0) return;
  const int32_t tw = s->tileWidth, th = s->tileHeight;
  const double scale = Engine::SCALE;
  // Example: viewX -130, SCALE 2, tile width 32 give x0 = 130 and startCol = trunc(130 / 2 / 32) =
  // 2; with a screen width of 320, endCol = min(numCols, 2 + 10 + 2) = 14.
  const int32_t x0 = rt::truncToInt(std::floor(std::fabs(static_cast<double>(viewX))));
  const int32_t y0 = rt::truncToInt(std::floor(std::fabs(static_cast<double>(viewY))));
  const int32_t startCol = rt::truncToInt(x0 / scale / tw), startRow = rt::truncToInt(y0 / scale / th);
  const int32_t endCol = std::min(numCols, startCol + Engine::screenWidth / tw + 2);
  const int32_t endRow = std::min(numRows, startRow + Engine::screenHeight / th + 2);
  int32_t flags = 0;
  // Any other name, NORMAL included, draws with no blend flag.
  if (blendName == "ADD")
    flags = platform::Tilesheet::TILE_BLEND_ADD;
  else if (blendName == "MULTIPLY")
    flags = platform::Tilesheet::TILE_BLEND_MULTIPLY;
  else if (blendName == "SCREEN")
    flags = platform::Tilesheet::TILE_BLEND_SCREEN;

  for (int32_t row = std::max(startRow, 0); row < endRow; ++row)
    for (int32_t col = std::max(startCol, 0); col < endCol; ++col) {
      const size_t i = index(row, col);
      Tile* t = cells_[i].get();
      if (!t || !t->parent) continue;
      const Tileset& set = *t->parent;
      // Example: tileset 3, tile 17 gives key 3000017; keys stay apart while tile ids are below
      // the multiplier.
      const int64_t key = set.ID * TILESET_CACHE_MULTIPLIER + t->tileID;
      auto cached = cacheSource.find(key);
      // Computed the first time a tile is seen, or again when update set updateSource, which is
      // then cleared.
      if (cached == cacheSource.end() || t->updateSource) {
        if (!t->pixels && !t->isAutotile()) {
          cacheSource[key] = set.getImageSourceForTile(t->tileID, tw, th);
        } else {
          cacheSource[key] = t->getSource(tw, th);
          t->updateSource = false;
        }
      }
      if (t->isAnimated()) {
        // Each animated tile is recorded once per draw, with the frame it shows.
        auto seen = std::find_if(drawnAnimated_.begin(), drawnAnimated_.end(),
                                 [t](const auto& entry) { return entry.first.get() == t; });
        if (seen == drawnAnimated_.end()) drawnAnimated_.emplace_back(cells_[i], t->currFrame);
      }
      // An autotile draws the variant of the cell, at the autotile's own frame.
      const Tile* drawn = t;
      if (t->isAutotile()) {
        const int32_t variant = autotileData_[i];
        // An out-of-range variant leaves the cell undrawn.
        if (variant < 0 || static_cast<size_t>(variant) >= t->autotiles.size()) continue;
        drawn = t->autotiles[static_cast<size_t>(variant)].get();
      }
      const platform::TilesheetPtr* sheet;
      double tileIndex;
      if (drawn->data) {
        sheet = &drawn->data;
        // The tile's own sheet has one rectangle per frame; an autotile's variant sheet is indexed
        // by the autotile's own frame.
        tileIndex = t->currFrame;
      } else {
        if (!set.tilesheet) continue;
        sheet = &set.tilesheet;
        auto mapped = set.sheetMap.find(t->tileID);
        // An id missing from sheetMap falls back to rectangle 0.
        tileIndex = mapped != set.sheetMap.end() ? mapped->second : 0;
      }
      // A change of sheet flushes the run before it.
      if (sheet->get() != batchSheet_.get()) {
        flushBatch(flags);
        batchSheet_ = *sheet;
      }
      batch_.push_back(col * tw * scale);
      batch_.push_back(row * th * scale);
      batch_.push_back(tileIndex);
    }
  flushBatch(flags);
}

void TileLayer::mountGrid() {
  if (!grid) return;
  Engine* engine = Engine::engine.get();
  if (!engine) return;
  auto terrain = Actor::create(engine, utils::Utils::INTEGER_MAX, GameModel::TERRAIN_ID, 0, 0, engine->getTopLayer(),
                               grid->_width, grid->_height, nullptr, rt::makeStringMap(), nullptr, nullptr, false, true,
                               false, false, rt::Value(grid), -1, Engine::NO_PHYSICS);
  terrain->setName("Terrain");
  terrain->typeID = -1;
  terrain->setVisible(false);
  terrain->ignoreGravity = true;
  if (auto group = engine->getGroup(GameModel::TERRAIN_ID)) group->addChild(rt::Value(terrain));
}

RT_REFLECT(TileLayer, "com.quentyl.models.scene.TileLayer", platform::Sprite) {
  c.field("layerID", &TileLayer::layerID)
      .field("zOrder", &TileLayer::zOrder)
      .field("grid", &TileLayer::grid)
      .field("numRows", &TileLayer::numRows)
      .field("numCols", &TileLayer::numCols)
      .field("blendName", &TileLayer::blendName)
      .field("noTiles", &TileLayer::noTiles)
      .method("reset", &TileLayer::reset)
      .method("clearBitmap", &TileLayer::clearBitmap)
      .method("setPosition", &TileLayer::setPosition)
      .method("mountGrid", &TileLayer::mountGrid)
      .rawMethod("setTileAt",
                 [](TileLayer& self, rt::Args a) {
                   // The fourth argument is optional and defaults to true.
                   self.setTileAt(rt::argAt(a, 0).toInt(), rt::argAt(a, 1).toInt(), rt::argAt(a, 2).as<Tile>(),
                                  rt::flagArg(a, 3, true));
                   return rt::Value();
                 })
      .method("getTileAt", &TileLayer::getTileAt)
      .method("updateAutotilesNear", &TileLayer::updateAutotilesNear)
      .method("updateAutotile", &TileLayer::updateAutotile)
      .method("draw", &TileLayer::draw);
}

}  // namespace com::quentyl::models::scene
