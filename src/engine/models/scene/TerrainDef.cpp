/*
 * Registers a terrain region's position, ID, name, collision group and fill colour with the
 * runtime's reflection; its Box2D shapes are left out.
 */
#include "engine/models/scene/TerrainDef.h"

namespace com::quentyl::models::scene {

RT_REFLECT(TerrainDef, "com.quentyl.models.scene.TerrainDef", rt::Object) {
  c.field("x", &TerrainDef::x)
      .field("y", &TerrainDef::y)
      .field("ID", &TerrainDef::ID)
      .field("name", &TerrainDef::name)
      .field("groupID", &TerrainDef::groupID)
      .field("fillColor", &TerrainDef::fillColor);
}

}  // namespace com::quentyl::models::scene
