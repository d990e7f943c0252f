#include "engine/graphics/G.h"

#include "engine/Engine.h"

namespace com::quentyl::graphics {

G::G() : scaleX(Engine::SCALE), scaleY(Engine::SCALE) {}

void G::resetGraphicsSettings() {
  alpha = 1.0;
  strokeSize = 0;
  fillColor = 0;
  strokeColor = 0;
  font = rt::Value();
}

RT_REFLECT(G, "com.quentyl.graphics.G", rt::Object) {
  c.field("graphics", &G::graphics)
      .field("canvas", &G::canvas)
      .field("x", &G::x)
      .field("y", &G::y)
      .field("scaleX", &G::scaleX)
      .field("scaleY", &G::scaleY)
      .field("drawActor", &G::drawActor)
      .field("actor", &G::actor)
      .field("alpha", &G::alpha)
      .field("strokeSize", &G::strokeSize)
      .field("fillColor", &G::fillColor)
      .field("strokeColor", &G::strokeColor)
      .field("font", &G::font)
      .method("resetGraphicsSettings", &G::resetGraphicsSettings);
}

}  // namespace com::quentyl::graphics
