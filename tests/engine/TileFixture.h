#pragma once
// Game data with one small tileset, for tests of tile files and tile layers: tileset 5
// of 8 by 8 pixel tiles, 4 cells across,
//   tile 0  solid (collision shape 0)       tile 2  animated, 100 ms frames, not solid
//   tile 1  not solid                        tile 3  an autotile of format 1, not solid
//                                            tile 4  an autotile of format 1, solid
// and resource 6, which is not a tileset. Format 1 has two variants: flag value 0
// (every neighbour joins) and all others. Tile files are built with TileFile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/Scene.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "platform/assets/ByteArray.h"
#include "support/MemoryAssets.h"

namespace engine_testing {

inline const char* kTileGame =
    R"(<game name="T" width="480" height="270" awidth="480" aheight="270" scale="1">
  <collisions/><atlases><atlas id="0" name="Common" members="" allScenes="true"/></atlases>
  <autotileFormats><f name="Two" id="1" across="1" down="1"><c corners="0,0 1,0 0,1 1,1" flag="0"/>
  <c corners="1,1 0,1 1,0 0,0" flag="1-255"/></f></autotileFormats><groups/><cgroups/><attributes/></game>)";

inline const char* kTileResources =
    R"(<resources><tileset id="5" name="Small" atlasID="9" across="4" down="1" tw="8" th="8">
    <tile id="0" collision="0" data="stone" frames="0" durations="0"/>
    <tile id="1" collision="-1" data="rug" frames="1" durations="0"/>
    <tile id="2" collision="-1" data="candle" frames="2" durations="100,100"/>
    <tile id="3" collision="-1" data="wall" frames="3" durations="0" autotile="1"/>
    <tile id="4" collision="0" data="brick" frames="3" durations="0" autotile="1"/>
  </tileset><sprite id="6" name="NotATileset" width="8" height="8"/></resources>)";

class TileGame {
 public:
  TileGame() : game(kTileGame, kTileResources) { data = game.load(); }
  com::quentyl::models::scene::TilePtr tile(int32_t id) const {
    return data->resources->get(5).as<com::quentyl::models::scene::Tileset>()->tile(id);
  }
  // An unloaded scene of columns by rows cells of 8 by 8 pixels, ready for readRawLayers.
  static std::shared_ptr<com::quentyl::models::Scene> scene(int32_t columns, int32_t rows) {
    auto s = std::make_shared<com::quentyl::models::Scene>(70, "Tiles");
    s->tileWidth = s->tileHeight = 8;
    s->sceneWidth = columns * 8;
    s->sceneHeight = rows * 8;
    s->animatedTiles = std::make_shared<rt::List>();
    return s;
  }

  testing_support::MemoryGame game;
  com::quentyl::DataPtr data;
};

// The bytes of a tile file: big-endian 32-bit and 16-bit values.
class TileFile {
 public:
  struct Run {
    int16_t variant, tileset, tile, length;
  };
  TileFile& i32(int32_t v) {
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> s) & 0xFF));
    return *this;
  }
  TileFile& i16(int32_t v) {
    bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
    return *this;
  }
  // A record's header and runs (its length is written by the caller).
  TileFile& record(int32_t layerID, int32_t zOrder, const std::vector<Run>& runs) {
    i32(layerID).i32(zOrder);
    for (auto& r : runs) i16(r.variant).i16(r.tileset).i16(r.tile).i16(r.length);
    return *this;
  }
  static int32_t length(size_t runs) { return static_cast<int32_t>(8 + 8 * runs); }
  TileFile& pad(size_t n) {
    bytes.insert(bytes.end(), n, 0xEE);
    return *this;
  }
  platform::ByteArrayPtr array() const { return std::make_shared<platform::ByteArray>(bytes); }
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }

  std::vector<uint8_t> bytes;
};

// The layer's cells, rows joined by "/": the tile id, or "." for an empty cell.
inline std::string cellsOf(const com::quentyl::models::scene::TileLayer& layer) {
  std::string out;
  for (int32_t r = 0; r < layer.numRows; ++r) {
    if (r) out += "/";
    for (int32_t c = 0; c < layer.numCols; ++c) {
      auto t = layer.getTileAt(r, c);
      out += t ? std::to_string(t->tileID) : ".";
    }
  }
  return out;
}

// The same for the collision grid: "#" solid, "." free.
inline std::string solidOf(const com::quentyl::models::scene::TileLayer& layer) {
  std::string out;
  for (int32_t r = 0; r < layer.numRows; ++r) {
    if (r) out += "/";
    for (int32_t c = 0; c < layer.numCols; ++c) out += layer.grid && layer.grid->getTile(c, r) ? "#" : ".";
  }
  return out;
}

}  // namespace engine_testing
