/*
 * Registers the wireframe's position, outlines and size with the runtime's reflection under its
 * qualified name, exposing each field by name.
 */
#include "engine/models/scene/Wireframe.h"

namespace com::quentyl::models::scene {

RT_REFLECT(Wireframe, "com.quentyl.models.scene.Wireframe", rt::Object) {
  c.field("x", &Wireframe::x)
      .field("y", &Wireframe::y)
      .field("shape", &Wireframe::shape)
      .field("shape2", &Wireframe::shape2)
      .field("width", &Wireframe::width)
      .field("height", &Wireframe::height);
}

}  // namespace com::quentyl::models::scene
