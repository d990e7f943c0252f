#pragma once
// A list of masks tested as one: the simple collision shape of an animation, built
// from the animation's hitboxes for one actor. Its own box (_x, _y, _width, _height)
// bounds its members. A list is solid when any member ever added was solid; it keeps
// the groups its members collide with in collideTypes.
//
// As the first operand of a test, each member is tested in turn, skipping members
// whose group does not collide with the other mask's group (unless the other mask is
// a list or a region mask); the first member that hits decides.

#include <vector>

#include "engine/models/collision/Hitbox.h"

namespace com::quentyl::models::collision {

class Masklist : public Hitbox {
  RT_OBJECT(Masklist)
 public:
  Masklist();
  // Adds the masks of the list (other values are skipped), after setting the parent.
  Masklist(const rt::ListPtr& members, Actor* parent);

  bool collide(Mask& other) override;
  bool collideMasklist(Masklist& other) override;
  // The members follow the list to its parent.
  void assignTo(Actor* actor) override;
  // Recomputes the box from the members and passes the change up.
  void update() override;

  virtual MaskPtr add(const MaskPtr& mask);
  // Keeps the other members in order.
  virtual MaskPtr remove(const MaskPtr& mask);
  // The member at index modulo the count; the kept members end up in reverse order.
  virtual void removeAt(int32_t index = 0);
  virtual void removeAll();
  // The member at index modulo the count; null for a negative index or an empty list.
  virtual MaskPtr getMask(int32_t index = 0);
  virtual int32_t get_count() const { return _count; }

  // The members as a runtime list.
  rt::ListPtr members() const;

  std::vector<MaskPtr> _masks;
  std::vector<MaskPtr> _temp;
  int32_t _count = 0;
};

using MasklistPtr = std::shared_ptr<Masklist>;

}  // namespace com::quentyl::models::collision
