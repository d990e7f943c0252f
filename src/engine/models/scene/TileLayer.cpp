#include "engine/models/scene/TileLayer.h"

#include "engine/models/Scene.h"

namespace com::quentyl::models::scene {

TileLayer::TileLayer(int32_t layerID_, int32_t zOrder_, const std::shared_ptr<Scene>& scene_, int32_t numCols_,
                     int32_t numRows_)
    : layerID(layerID_), zOrder(zOrder_), scene(scene_), numRows(numRows_), numCols(numCols_) {}

void TileLayer::draw(int32_t, int32_t) { ++drawCount; }

RT_REFLECT(TileLayer, "com.quentyl.models.scene.TileLayer", platform::Sprite) {
  c.field("layerID", &TileLayer::layerID)
      .field("zOrder", &TileLayer::zOrder)
      .field("numRows", &TileLayer::numRows)
      .field("numCols", &TileLayer::numCols)
      .field("blendName", &TileLayer::blendName)
      .field("noTiles", &TileLayer::noTiles);
}

}  // namespace com::quentyl::models::scene
