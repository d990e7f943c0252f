#include "engine/models/collision/Masklist.h"

namespace com::quentyl::models::collision {

Masklist::Masklist(const rt::ListPtr& members, Actor* parent_) : masks(std::make_shared<rt::List>()) {
  if (members)
    for (auto& v : members->items)
      if (auto m = v.as<Mask>()) {
        m->list = this;
        masks->push(v);
      }
  assignTo(parent_);
}

void Masklist::assignTo(Actor* actor) {
  Mask::assignTo(actor);
  for (auto& v : masks->items)
    if (auto m = v.as<Mask>()) m->assignTo(actor);
}

RT_REFLECT(Masklist, "com.quentyl.models.collision.Masklist", Hitbox) {
  c.field("masks", &Masklist::masks).method("get_count", &Masklist::get_count);
}

}  // namespace com::quentyl::models::collision
