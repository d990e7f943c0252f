/*
 * Gives every resource its ID, atlas ID, name and a text ID built as "<ID>,<name>": ID 7 named
 * hero gives "7,hero". isAtlasActive looks up the atlas in the game model, and the reflection
 * registration exposes the four fields and three methods to scripts.
 */
#include "engine/models/Resource.h"

#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"

namespace com::quentyl::models {

Resource::Resource(int32_t id, std::string n, int32_t atlas)
    : ID(id), atlasID(atlas), name(std::move(n)), sID(std::to_string(id) + "," + name) {}

bool Resource::isAtlasActive() const {
  auto atlas = GameModel::get()->atlas(atlasID);
  return atlas && atlas->active;
}

RT_REFLECT(Resource, "com.quentyl.models.Resource", rt::Object) {
  c.field("ID", &Resource::ID)
      .field("atlasID", &Resource::atlasID)
      .field("name", &Resource::name)
      .field("sID", &Resource::sID);
  c.method("isAtlasActive", &Resource::isAtlasActive)
      .method("loadGraphics", &Resource::loadGraphics)
      .method("unloadGraphics", &Resource::unloadGraphics);
}

}  // namespace com::quentyl::models
