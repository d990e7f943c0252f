/*
 * Registers a deferred actor's type, position and layer with the runtime's reflection under their
 * member names.
 */
#include "engine/models/scene/DeferredActor.h"

namespace com::quentyl::models::scene {

RT_REFLECT(DeferredActor, "com.quentyl.models.scene.DeferredActor", rt::Object) {
  c.field("type", &DeferredActor::type)
      .field("x", &DeferredActor::x)
      .field("y", &DeferredActor::y)
      .field("layer", &DeferredActor::layer);
}

}  // namespace com::quentyl::models::scene
