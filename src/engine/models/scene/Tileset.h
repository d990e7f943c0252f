#pragma once
// A tileset resource: one sheet image cut into equal cells and the tiles placed from
// it. Its tile list may have null gaps. (The drawing tile sheet over the image is
// built by the tile layer code; this side loads the images and maps tile ids to
// sheet indexes.)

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
  void unloadGraphics() override;
  // Maps every non-null tile's id to its index among the non-null tiles.
  void setupTilesheet();

  int32_t framesAcross = 0;
  int32_t framesDown = 0;
  int32_t tileWidth = 0;
  int32_t tileHeight = 0;
  // Shared with the reader, which fills it after construction.
  std::shared_ptr<std::vector<TilePtr>> tiles;
  rt::Value pixels;  // the sheet image
  std::map<int32_t, int32_t> sheetMap;
};

using TilesetPtr = std::shared_ptr<Tileset>;

}  // namespace com::quentyl::models::scene
