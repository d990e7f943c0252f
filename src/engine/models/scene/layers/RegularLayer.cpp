/*
 * Builds a layer from its id, name, order, scroll factors and opacity, and registers its fields
 * and its updatePosition method with the reflection runtime under the class's dotted name.
 */
#include "engine/models/scene/layers/RegularLayer.h"

namespace com::quentyl::models::scene::layers {

RegularLayer::RegularLayer(int32_t ID_, std::string layerName_, int32_t order_, double scrollFactorX_,
                           double scrollFactorY_, double opacity_, std::optional<platform::BlendMode>)
    : ID(ID_),
      layerName(std::move(layerName_)),
      order(order_),
      scrollFactorX(scrollFactorX_),
      scrollFactorY(scrollFactorY_) {
  setAlpha(opacity_);
}

// Left empty so a plain layer stays put; subclasses such as BackgroundLayer override it to follow
// the camera.
void RegularLayer::updatePosition(double, double, double) {}

RT_REFLECT(RegularLayer, "com.quentyl.models.scene.layers.RegularLayer", platform::Sprite) {
  c.field("ID", &RegularLayer::ID)
      .field("layerName", &RegularLayer::layerName)
      .field("order", &RegularLayer::order)
      .field("scrollFactorX", &RegularLayer::scrollFactorX)
      .field("scrollFactorY", &RegularLayer::scrollFactorY)
      .field("opacity", &RegularLayer::opacity)
      .method("updatePosition", &RegularLayer::updatePosition);
}

}  // namespace com::quentyl::models::scene::layers
