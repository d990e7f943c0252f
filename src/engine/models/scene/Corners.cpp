/*
 * Registers Corners with the runtime's reflection, with no fields exposed.
 */
#include "engine/models/scene/Corners.h"

namespace com::quentyl::models::scene {

RT_REFLECT(Corners, "com.quentyl.models.scene.Corners", rt::Object) {}

}  // namespace com::quentyl::models::scene
