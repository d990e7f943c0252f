#pragma once
// A tile sheet: one image and a list of tile rectangles, numbered from 0 in the order
// added, each with an optional centre (the point of the tile placed at the drawing
// position, about which it scales and turns). Graphics::drawTiles draws many tiles
// of one sheet in one batch.

#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform {

class Tilesheet : public rt::Object {
  RT_OBJECT(Tilesheet)
  // Option flags of drawTiles: which optional entries follow x, y and tile id in each
  // record (in this order), and the blend of the whole call.
  static constexpr int32_t TILE_SCALE = 0x1;
  static constexpr int32_t TILE_ROTATION = 0x2;
  static constexpr int32_t TILE_RGB = 0x4;
  static constexpr int32_t TILE_ALPHA = 0x8;
  static constexpr int32_t TILE_BLEND_ADD = 0x10000;
  static constexpr int32_t TILE_BLEND_MULTIPLY = 0x20000;
  static constexpr int32_t TILE_BLEND_SCREEN = 0x40000;

  struct Tile {
    Rectangle rect;
    double centerX = 0, centerY = 0;
  };

  Tilesheet() = default;
  explicit Tilesheet(BitmapDataPtr image) : image_(std::move(image)) {}

  // Adds a tile (the rectangle's values are copied) and returns its index.
  int32_t addTileRect(const Rectangle& rect, const Point* center = nullptr);
  int32_t addTileRect(double x, double y, double w, double h, double cx = 0, double cy = 0);
  int32_t tileCount() const { return static_cast<int32_t>(tiles_.size()); }
  const Tile* tile(int32_t index) const {
    return index >= 0 && index < tileCount() ? &tiles_[static_cast<size_t>(index)] : nullptr;
  }
  const BitmapDataPtr& image() const { return image_; }

 private:
  BitmapDataPtr image_;
  std::vector<Tile> tiles_;
};

using TilesheetPtr = std::shared_ptr<Tilesheet>;

}  // namespace platform
