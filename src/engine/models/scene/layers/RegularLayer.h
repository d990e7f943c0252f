#pragma once
// A display layer of a scene: a sprite with the layer's id, name, drawing order and
// scroll factors. The opacity is applied as the sprite's alpha (the field itself stays
// 0). The engine moves every layer with the camera each step through updatePosition,
// which does nothing here.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/Sprite.h"

namespace com::quentyl::models::scene::layers {

class RegularLayer : public platform::Sprite {
  RT_OBJECT(RegularLayer)
 public:
  RegularLayer() = default;
  // The blend mode is accepted and not kept.
  RegularLayer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX, double scrollFactorY,
               double opacity, std::optional<platform::BlendMode> blendMode = std::nullopt);

  // Camera offsets in screen pixels (zero or negative) and the step length.
  virtual void updatePosition(double x, double y, double elapsedTime);

  int32_t ID = 0;
  std::string layerName;
  int32_t order = 0;
  double scrollFactorX = 1;
  double scrollFactorY = 1;
  double opacity = 0;
};

using RegularLayerPtr = std::shared_ptr<RegularLayer>;

}  // namespace com::quentyl::models::scene::layers
