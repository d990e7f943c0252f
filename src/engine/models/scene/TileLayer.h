#pragma once
// The tile grid of one interactive scene layer, the lowest child of its Layer.
//
// For now this holds the grid's size and settings and draws nothing: the cells, their
// drawing, autotiles and the simple-collision grid come with the tile support. The
// operations the engine calls (reset, clearBitmap, setPosition, mountGrid, draw) are
// here with their final names.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace com::quentyl::models {
class Scene;
}

namespace com::quentyl::models::scene {

class TileLayer : public platform::Sprite {
  RT_OBJECT(TileLayer)
 public:
  TileLayer() = default;
  TileLayer(int32_t layerID, int32_t zOrder, const std::shared_ptr<Scene>& scene, int32_t numCols, int32_t numRows);

  virtual void reset() { setAlpha(1); }
  virtual void clearBitmap() {}
  virtual void setPosition(int32_t, int32_t) {}
  virtual void mountGrid() {}
  // Redraws the visible cells for that camera offset (device pixels).
  virtual void draw(int32_t viewX, int32_t viewY);

  int32_t layerID = 0;
  int32_t zOrder = 0;
  std::weak_ptr<Scene> scene;
  int32_t numRows = 0;
  int32_t numCols = 0;
  std::string blendName = "NORMAL";
  bool noTiles = true;
  // How many times draw ran (the engine redraws only when the view crossed a cell).
  int32_t drawCount = 0;
};

using TileLayerPtr = std::shared_ptr<TileLayer>;

}  // namespace com::quentyl::models::scene
