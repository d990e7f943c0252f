#pragma once
// A list of masks tested as one: the simple collision shape of an animation, built
// from the animation's hitboxes for one actor.
//
// For now it keeps its members and hands its parent on to them; adding with the
// group bookkeeping and the tests come with simple collision.

#include "engine/models/collision/Hitbox.h"

namespace com::quentyl::models::collision {

class Masklist : public Hitbox {
  RT_OBJECT(Masklist)
 public:
  Masklist() : masks(std::make_shared<rt::List>()) {}
  // The masks of the list (other values are skipped), with the parent given.
  Masklist(const rt::ListPtr& members, Actor* parent);

  void assignTo(Actor* actor) override;
  virtual int32_t get_count() const { return masks->length(); }

  rt::ListPtr masks;
};

using MasklistPtr = std::shared_ptr<Masklist>;

}  // namespace com::quentyl::models::collision
