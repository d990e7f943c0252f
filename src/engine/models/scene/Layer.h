#pragma once
// An interactive scene layer: its tile grid at the bottom, then sprites for drawing
// under the actors, the actors themselves, drawing over them, and two overlays that
// drawing listeners paint on each frame. The layer scrolls with the camera by its
// scroll factors while its overlays stay fixed on the screen, and notes when the
// camera crossed into another tile cell so the engine redraws the grid.

#include <optional>

#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/layers/RegularLayer.h"

namespace com::quentyl::models::scene {

class Layer : public layers::RegularLayer {
  RT_OBJECT(Layer)
 public:
  Layer() = default;
  Layer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY, double opacity,
        std::optional<platform::BlendMode> blendMode, TileLayerPtr tiles);

  void updatePosition(double x, double y, double elapsedTime) override;

  TileLayerPtr tiles;
  platform::SpritePtr underActors;
  platform::SpritePtr overActors;
  platform::SpritePtr actorContainer;
  platform::SpritePtr overlay;
  platform::SpritePtr bitmapOverlay;
  int32_t color = 0;
  bool drawnOn = true;
  bool cameraMoved = true;
  int32_t cameraOldX = 1;
  int32_t cameraOldY = 1;
};

using LayerPtr = std::shared_ptr<Layer>;

}  // namespace com::quentyl::models::scene
