/*
 * Registers GroupDef with runtime reflection, exposing its ID and name fields.
 */
#include "engine/models/GroupDef.h"

namespace com::quentyl::models {

RT_REFLECT(GroupDef, "com.quentyl.models.GroupDef", rt::Object) {
  c.field("ID", &GroupDef::ID).field("name", &GroupDef::name);
}

}  // namespace com::quentyl::models
