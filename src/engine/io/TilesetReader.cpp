/*
 * Builds a tileset and fills its tile list by id from the element's children, each read by
 * readTile. The list is shared with the tileset from the start, and setupTilesheet runs once the
 * list is complete. A tile's autotile format comes from the game model's table as it stands at
 * read time.
 */
#include "engine/io/TilesetReader.h"

#include <cmath>

#include "engine/io/DataValues.h"
#include "engine/models/GameModel.h"
#include "runtime/Trace.h"

namespace com::quentyl::io {

using namespace models::scene;

models::ResourcePtr TilesetReader::read(int32_t ID, int32_t atlasID, const std::string&, const std::string& name,
                                        const platform::XmlElement& xml) {
  int32_t across = DataValues::intAttribute(xml, "across");
  int32_t down = DataValues::intAttribute(xml, "down");
  int32_t tw = DataValues::intAttribute(xml, "tw");
  int32_t th = DataValues::intAttribute(xml, "th");
  auto tiles = std::make_shared<std::vector<TilePtr>>();
  auto tileset = std::make_shared<Tileset>(ID, atlasID, name, across, down, tw, th, tiles);
  for (auto& child : xml.children()) {
    int32_t id = DataValues::intAttribute(child, "id");
    // Every child is read before its id is checked, so a skipped tile still needs all its required
    // attributes.
    auto tile = readTile(child, tileset.get());
    if (id < 0) continue;
    if (id > MAX_TILE_ID) {
      RT_TRACE("Tileset " + tileset->sID + ": tile id " + std::to_string(id) + " is too large; tile skipped");
      continue;
    }
    // The list grows to id + 1, with null gaps: id 5 in an empty list gives six slots, with 0 to 4
    // null. A repeated id replaces the earlier tile.
    if (static_cast<size_t>(id) >= tiles->size()) tiles->resize(static_cast<size_t>(id) + 1);
    (*tiles)[static_cast<size_t>(id)] = tile;
  }
  tileset->setupTilesheet();
  return tileset;
}

TilePtr TilesetReader::readTile(const platform::XmlElement& xml, Tileset* tileset) {
  int32_t id = DataValues::intAttribute(xml, "id");
  int32_t collision = DataValues::intAttribute(xml, "collision");
  std::string metadata = xml.attribute("data");
  int32_t frames = DataValues::intAttribute(xml, "frames");
  std::vector<int32_t> durations;
  for (int32_t d : DataValues::intListAttribute(xml, "durations"))
    durations.push_back(rt::truncToInt(std::floor(d / 10.0) * 10));
  AutotileFormatPtr format;
  if (xml.hasAttribute("autotile")) {
    auto& formats = models::GameModel::get()->autotileFormats;
    auto it = formats.find(DataValues::intAttribute(xml, "autotile"));
    // An id missing from the table leaves the format null.
    if (it != formats.end()) format = it->second;
  }
  rt::IntMapPtr merge;
  if (xml.hasAttribute("autotileMerge")) {
    merge = rt::makeIntMap();
    // Each listed id maps to itself, so repeated ids collapse into one entry.
    for (int32_t m : DataValues::intListAttribute(xml, "autotileMerge")) merge->set(m, rt::Value(m));
  }
  return std::make_shared<Tile>(id, collision, metadata, frames, std::move(durations), std::move(format),
                                std::move(merge), tileset);
}

}  // namespace com::quentyl::io
