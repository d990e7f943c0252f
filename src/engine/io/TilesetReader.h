#pragma once
// Reads "tileset" elements and their tile children.

#include "engine/io/AbstractReader.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/Tileset.h"

namespace com::quentyl::io {

class TilesetReader : public AbstractReader {
 public:
  // Tile ids above this are traced and skipped instead of growing the tile list.
  static constexpr int32_t MAX_TILE_ID = 65535;

  bool accepts(const std::string& type) const override { return type == "tileset"; }
  models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                           const platform::XmlElement& xml) override;
  models::scene::TilePtr readTile(const platform::XmlElement& xml, models::scene::Tileset* tileset);
};

}  // namespace com::quentyl::io
