/*
 * Registers the two group ids of a CollisionGroupDef with the runtime reflection under its
 * qualified name.
 */
#include "engine/models/CollisionGroupDef.h"

namespace com::quentyl::models {

RT_REFLECT(CollisionGroupDef, "com.quentyl.models.CollisionGroupDef", rt::Object) {
  c.field("group1", &CollisionGroupDef::group1).field("group2", &CollisionGroupDef::group2);
}

}  // namespace com::quentyl::models
