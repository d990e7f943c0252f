#pragma once
// One tile of a tileset: its cell in the sheet, its collision shape id, its metadata
// and frame durations. An animated tile (more than one duration) and an autotile
// load an image of their own while their tileset's atlas is active: an animated tile
// keeps its frame strip and a tile sheet with one rectangle per frame; an autotile
// composes one strip per variant of its format (see createAutotileAnimations) and
// hands each to its variant tile. The engine steps animated tiles with update.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/scene/AutotileFormat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Tilesheet.h"
#include "platform/geom/Rectangle.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

class Tileset;

class Tile : public rt::Object {
  RT_OBJECT(Tile)
 public:
  Tile() = default;
  Tile(int32_t tileID, int32_t collisionID, std::string metadata, int32_t frameIndex, std::vector<int32_t> durations,
       AutotileFormatPtr autotileFormat, rt::IntMapPtr autotileMergeSet, Tileset* parent);

  // Advances the animation by the elapsed milliseconds (floored): at most one frame per
  // call, once the time is past the frame's duration, keeping the excess; sets
  // updateSource when the frame changes.
  virtual void update(double elapsedTime);
  // The current frame in the tile's own strip, in image-set pixels.
  virtual platform::Rectangle getSource(int32_t tileWidth, int32_t tileHeight) const;
  virtual void loadGraphics();
  virtual void unloadGraphics();
  // Takes a frame strip: the tile's pixels and a tile sheet with one rectangle per
  // frame; leaves currFrame at the last frame. A null image changes nothing.
  virtual void loadAnimationPixels(const platform::BitmapDataPtr& image);
  // One strip per variant of the format, each frame made of four quarter tiles of the
  // frame's template in the image: the corners' tl, tr, br and bl cells (half-tile
  // units) copied to the top-left, top-right, bottom-right and bottom-left quarters.
  // The strips start opaque white, so pixels that no quarter covers stay white; a
  // variant without corners stays transparent. Empty when the image or format cannot
  // be cut.
  virtual std::vector<platform::BitmapDataPtr> createAutotileAnimations(const platform::BitmapDataPtr& image,
                                                                        const AutotileFormat& format);
  // Tile::rect placed on the quarter cell of the corner point, offsetX pixels across.
  virtual platform::Rectangle& sourceRect(const platform::Point& corner, int32_t offsetX);

  bool isAutotile() const { return autotileFormat != nullptr; }
  bool isAnimated() const { return durations.size() > 1; }
  // "<tileset id>-<tile id>.png", the cache key of the tile's own image.
  std::string imageKey() const;

  // The quarter-tile scratch rectangle of autotile composition.
  static inline platform::Rectangle rect;

  int32_t tileID = 0;
  int32_t collisionID = -1;
  std::string metadata;
  int32_t frameIndex = 0;
  Tileset* parent = nullptr;  // the tileset owns its tiles
  AutotileFormatPtr autotileFormat;
  // One variant per distinct corner combination of the format; empty for other tiles.
  std::vector<std::shared_ptr<Tile>> autotiles;
  rt::IntMapPtr autotileMergeSet;  // kept with the tile; only the same tile joins
  platform::BitmapDataPtr pixels;  // the tile's own frame strip
  std::vector<int32_t> durations;  // milliseconds per frame
  int32_t currFrame = 0;
  int32_t currTime = 0;
  bool updateSource = false;
  platform::TilesheetPtr data;  // one rectangle per frame of pixels
};

using TilePtr = std::shared_ptr<Tile>;

}  // namespace com::quentyl::models::scene
