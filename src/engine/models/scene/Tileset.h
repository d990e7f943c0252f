#pragma once
// A tileset resource: one sheet image cut into equal cells and the tiles placed from
// it (the tile list may have null gaps). While its atlas is active it holds the sheet
// and a tile sheet for batched drawing over a padded copy of it, in which every cell
// is ringed by a one-pixel border copied from its own edge so that smoothed drawing
// never samples a neighbouring cell.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/models/Resource.h"
#include "engine/models/scene/Tile.h"

namespace com::quentyl::models::scene {

class Tileset : public Resource {
  RT_OBJECT(Tileset)
 public:
  Tileset() = default;
  Tileset(int32_t ID, int32_t atlasID, std::string name, int32_t framesAcross, int32_t framesDown, int32_t tileWidth,
          int32_t tileHeight, std::shared_ptr<std::vector<TilePtr>> tiles);

  void loadGraphics() override;
  void graphicFiles(std::vector<GraphicFile>& out) const override;
  bool graphicsLoadAtCreation() const override { return isAtlasActive(); }
  void unloadGraphics() override;
  // Builds the tile sheet over the padded sheet, one rectangle per non-null tile in
  // id order, and maps each tile id to its rectangle. Without a sheet image the map
  // stays empty and the tile sheet keeps its value.
  virtual void setupTilesheet();
  // Where the tile's cell lies in the padded sheet (image-set pixels); (0, 0) for an
  // id without a tile.
  virtual platform::Rectangle getImageSourceForTile(int32_t tileID, int32_t tileWidth, int32_t tileHeight) const;
  // The padded copy of a sheet: each whole cell moved by 2 pixels per cell before it
  // plus 1, its edge rows and columns copied outward; corners of the border and the
  // sheet's leftover columns and rows (past the last whole cell) are dropped.
  virtual platform::BitmapDataPtr convertPixels(const platform::BitmapData& image) const;
  // The tile with that id, or null.
  TilePtr tile(int32_t tileID) const;

  int32_t framesAcross = 0;
  int32_t framesDown = 0;
  int32_t tileWidth = 0;
  int32_t tileHeight = 0;
  // Indexed by tile id; shared with the reader, which fills it after construction.
  std::shared_ptr<std::vector<TilePtr>> tiles;
  platform::BitmapDataPtr pixels;  // the sheet image
  platform::TilesheetPtr tilesheet;
  // Tile id -> index of its rectangle in tilesheet.
  std::map<int32_t, int32_t> sheetMap;
};

using TilesetPtr = std::shared_ptr<Tileset>;

}  // namespace com::quentyl::models::scene
