#include "engine/models/Scene.h"

namespace com::quentyl::models {

RT_REFLECT(Scene, "com.quentyl.models.Scene", rt::Object) { c.field("ID", &Scene::ID).field("name", &Scene::name); }

}  // namespace com::quentyl::models
