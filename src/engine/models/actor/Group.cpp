#include "engine/models/actor/Group.h"

namespace com::quentyl::models::actor {

void Group::removeChild(const rt::Value& actor) {
  auto& items = list->items;
  std::erase_if(items, [&](const rt::Value& v) { return v.same(actor); });
}

RT_REFLECT(Group, "com.quentyl.models.actor.Group", rt::Object) {
  c.field("ID", &Group::ID)
      .field("name", &Group::name)
      .field("list", &Group::list)
      .field("sID", &Group::sID)
      .method("addChild", &Group::addChild)
      .method("removeChild", &Group::removeChild);
}

}  // namespace com::quentyl::models::actor
