/*
 * Registers a region's position, ID, name, shape ID and pixel bounds with the runtime's
 * reflection; its Box2D shapes are not exposed.
 */
#include "engine/models/scene/RegionDef.h"

namespace com::quentyl::models::scene {

RT_REFLECT(RegionDef, "com.quentyl.models.scene.RegionDef", rt::Object) {
  c.field("x", &RegionDef::x)
      .field("y", &RegionDef::y)
      .field("ID", &RegionDef::ID)
      .field("name", &RegionDef::name)
      .field("shapeID", &RegionDef::shapeID)
      .field("simpleBounds", &RegionDef::simpleBounds);
}

}  // namespace com::quentyl::models::scene
