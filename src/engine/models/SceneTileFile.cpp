// The reader of a scene's tile file (scene-<id>.scn, big-endian): one int32 record
// length per tile layer, then the records. A record holds the layer id and z-order
// (int32 each) and runs of four int16 values (autotile variant, tileset id, tile id,
// run length) that fill the layer's cells row by row from the first. While it fills
// a layer the reader marks the collision grid's solid cells and collects the scene's
// animated tiles.
//
// Every count is checked against the bytes there are and every run against the
// layer's cells: the reader traces what does not fit, keeps what does, and always
// goes on at the next record's declared start.

#include <algorithm>
#include <cstdlib>

#include "engine/Data.h"
#include "engine/models/Scene.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

namespace {

constexpr int32_t kHeader = 8;
constexpr int32_t kRun = 8;

scene::TilePtr tileOf(int32_t tilesetID, int32_t tileID) {
  if (tilesetID == -1 || !Data::instance || !Data::instance->resources) return nullptr;
  auto tileset = Data::instance->resources->get(tilesetID).as<scene::Tileset>();
  return tileset ? tileset->tile(tileID) : nullptr;
}

}  // namespace

std::shared_ptr<scene::TileLayer> Scene::newTileLayer(int32_t layerID, int32_t zOrder) {
  const int32_t cols = tileWidth > 0 ? sceneWidth / tileWidth : 0;
  const int32_t rows = tileHeight > 0 ? sceneHeight / tileHeight : 0;
  auto layer = std::make_shared<scene::TileLayer>(layerID, zOrder, std::static_pointer_cast<Scene>(shared_from_this()),
                                                  cols, rows);
  if (sceneWidth > 0 && sceneHeight > 0 && tileWidth > 0 && tileHeight > 0)
    layer->grid = std::make_shared<collision::Grid>(sceneWidth, sceneHeight, tileWidth, tileHeight);
  return layer;
}

rt::IntMapPtr Scene::readRawLayers(const platform::ByteArrayPtr& bytes, int32_t numLayers) {
  auto table = rt::makeIntMap();
  if (!bytes) return table;
  const std::string file = "Tile file of scene " + std::to_string(ID);
  size_t count = static_cast<size_t>(std::max(numLayers, 0));
  if (count > bytes->bytesAvailable() / 4) {
    RT_TRACE(file + ": " + std::to_string(count) + " layers declared, the file holds " +
             std::to_string(bytes->bytesAvailable() / 4) + " record lengths.");
    count = bytes->bytesAvailable() / 4;
  }
  std::vector<int32_t> lengths(count);
  for (auto& length : lengths) length = bytes->readInt();

  for (size_t i = 0; i < lengths.size(); ++i) {
    if (bytes->bytesAvailable() == 0) {
      RT_TRACE(file + ": the file ends before layer record " + std::to_string(i + 1) + " of " +
               std::to_string(lengths.size()) + ".");
      break;
    }
    const size_t start = bytes->position;
    if (auto layer = readRawLayer(*bytes, lengths[i])) table->set(layer->layerID, rt::Value(layer));
    bytes->position = std::min(bytes->data.size(), start + static_cast<size_t>(std::max(lengths[i], 0)));
  }
  return table;
}

std::shared_ptr<scene::TileLayer> Scene::readRawLayer(platform::ByteArray& bytes, int32_t length) {
  const std::string file = "Tile file of scene " + std::to_string(ID);
  if (length < kHeader || bytes.bytesAvailable() < static_cast<size_t>(kHeader)) {
    RT_TRACE(file + ": a layer record of " + std::to_string(length) + " bytes (" +
             std::to_string(std::min<size_t>(bytes.bytesAvailable(), static_cast<size_t>(std::max(length, 0)))) +
             " in the file) has no room for its header; skipped.");
    return nullptr;
  }
  const int32_t id = bytes.readInt();
  const int32_t zOrder = bytes.readInt();
  auto layer = newTileLayer(id, zOrder);
  const std::string where = file + ", layer " + std::to_string(id);

  const int32_t body = length - kHeader;
  if (body % kRun != 0)
    RT_TRACE(where + ": the record's " + std::to_string(body % kRun) + " bytes after its last whole run are skipped.");
  size_t runs = static_cast<size_t>(body / kRun);
  if (runs > bytes.bytesAvailable() / kRun) {
    RT_TRACE(where + ": the record declares " + std::to_string(runs) + " runs, the file holds " +
             std::to_string(bytes.bytesAvailable() / kRun) + ".");
    runs = bytes.bytesAvailable() / kRun;
  }

  const int64_t cells = static_cast<int64_t>(layer->numRows) * layer->numCols;
  int64_t cell = 0;
  bool pastEnd = false;
  for (size_t r = 0; r < runs; ++r) {
    int32_t variant = bytes.readShort();
    const int32_t tilesetID = bytes.readShort();
    const int32_t tileID = bytes.readShort();
    const int32_t count = bytes.readShort();
    if (variant < 0) variant = std::abs(variant + 1);
    if (count <= 0) continue;
    if (cell + count > cells && !pastEnd) {
      RT_TRACE(where + ": runs go past the layer's last cell (" + std::to_string(layer->numCols) + " by " +
               std::to_string(layer->numRows) + "); the cells beyond are ignored.");
      pastEnd = true;
    }
    const int64_t end = std::min(cell + count, cells);
    if (auto tile = cell < end ? tileOf(tilesetID, tileID) : nullptr) {
      for (int64_t c = cell; c < end; ++c) {
        const int32_t row = static_cast<int32_t>(c / layer->numCols), col = static_cast<int32_t>(c % layer->numCols);
        layer->setTileAt(row, col, tile, false);
        layer->setAutotileData(row, col, variant);
        if (tile->collisionID >= 0 && layer->grid) layer->grid->setTile(col, row, true);
      }
      if (tile->isAnimated() && animatedTiles && !animatedTiles->contains(rt::Value(tile)))
        animatedTiles->push(rt::Value(tile));
    }
    cell = end;
  }
  return layer;
}

}  // namespace com::quentyl::models
