#pragma once
// One tile of a tileset: its cell in the sheet, its collision shape id, its metadata
// and frame durations. An animated or autotile tile loads an image of its own when
// its tileset's atlas is active. (Drawing data is built by the tile layer code.)

#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/scene/AutotileFormat.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

class Tileset;

class Tile : public rt::Object {
  RT_OBJECT(Tile)
 public:
  Tile() = default;
  Tile(int32_t tileID, int32_t collisionID, std::string metadata, int32_t frameIndex, std::vector<int32_t> durations,
       AutotileFormatPtr autotileFormat, rt::IntMapPtr autotileMergeSet, Tileset* parent);

  void loadGraphics();
  void unloadGraphics();
  // "<tileset id>-<tile id>.png", the cache key of the tile's own image.
  std::string imageKey() const;
  // Advances an animated tile by the elapsed milliseconds: at most one frame per call,
  // once the time is past the frame's duration, keeping the excess; sets updateSource
  // when the frame changes.
  virtual void update(double elapsedTime);

  int32_t tileID = 0;
  int32_t collisionID = -1;
  std::string metadata;
  int32_t frameIndex = 0;
  std::vector<int32_t> durations;
  AutotileFormatPtr autotileFormat;
  rt::IntMapPtr autotileMergeSet;  // tile id -> tile id, or null
  Tileset* parent = nullptr;       // the tileset owns its tiles
  std::vector<std::shared_ptr<Tile>> autotiles;
  rt::Value pixels;  // the tile's own image, when it has one
  int32_t currFrame = 0;
  int32_t currTime = 0;
  bool updateSource = false;
};

using TilePtr = std::shared_ptr<Tile>;

}  // namespace com::quentyl::models::scene
