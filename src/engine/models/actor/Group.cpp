#include "engine/models/actor/Group.h"

namespace com::quentyl::models::actor {

RT_REFLECT(Group, "com.quentyl.models.actor.Group", rt::Object) {
  c.field("ID", &Group::ID)
      .field("name", &Group::name)
      .field("list", &Group::list)
      .method("addChild", &Group::addChild)
      .method("removeChild", &Group::removeChild);
}

}  // namespace com::quentyl::models::actor
