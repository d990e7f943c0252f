/*
 * Registers Atlas's ID, name, allScenes and active fields with the runtime's reflection; members
 * is not registered.
 */
#include "engine/models/Atlas.h"

namespace com::quentyl::models {

RT_REFLECT(Atlas, "com.quentyl.models.Atlas", rt::Object) {
  c.field("ID", &Atlas::ID)
      .field("name", &Atlas::name)
      .field("allScenes", &Atlas::allScenes)
      .field("active", &Atlas::active);
}

}  // namespace com::quentyl::models
