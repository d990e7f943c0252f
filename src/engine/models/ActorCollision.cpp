// Actor: its simple collision shape and the trial tests that put the actor at a
// position for the time of a test and look for the actors of a group it would meet.
//
// Pairing of a candidate: not this actor, collidable and (for collide, and for
// collideInto without a shape) not pooled; the two collision boxes meet, edges
// included; then the masks decide: this shape against the other's shape (its HITBOX
// when it has none), or without a shape of our own, the other's shape against our
// HITBOX (an actor without a shape meets every other actor without one).

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Group.h"
#include "engine/models/collision/Mask.h"

namespace com::quentyl::models {

namespace {

bool boxesMeet(const Actor& a, const Actor& b) {
  return a.colX + a.cacheWidth >= b.colX && a.colY + a.cacheHeight >= b.colY && a.colX <= b.colX + b.cacheWidth &&
         a.colY <= b.colY + b.cacheHeight;
}

// The mask tests of the pairing rule, after the boxes met.
bool masksMeet(Actor& self, Actor& o) {
  if (self._mask) return self._mask->collide(o._mask ? *o._mask : *o.HITBOX);
  return !o._mask || o._mask->collide(*self.HITBOX);
}

// Puts the actor at a trial position (its own kept in _x, _y) until the scope ends,
// also when a test raises.
struct TrialPosition {
  TrialPosition(Actor& a_, double x, double y) : a(a_), wasInTrial(a.inTrialPosition) {
    // Filed at its own box before it leaves it, as the grid refiles only actors that
    // are not at a trial position.
    if (a.gridPlace.grid && !wasInTrial) a.gridPlace.grid->settle(a);
    a._x = a.realX;
    a._y = a.realY;
    a.inTrialPosition = true;
    a.resetReal(x, y);
  }
  ~TrialPosition() {
    a.resetReal(a._x, a._y);
    a.inTrialPosition = wasInTrial;
  }
  TrialPosition(const TrialPosition&) = delete;
  TrialPosition& operator=(const TrialPosition&) = delete;
  Actor& a;
  bool wasInTrial;
};

// The members of the group that the actor's box (at its trial position) may meet, in
// group order; the pairing rule below decides.
std::vector<Actor*>& candidates(actor::Group& group, const Actor& a) {
  static std::vector<Actor*> found;
  group.membersNear(a.colX, a.colY, a.colX + a.cacheWidth, a.colY + a.cacheHeight, found);
  return found;
}

bool inList(const rt::List& list, const Actor* a) {
  for (auto& v : list.items)
    if (v.identity() == static_cast<const rt::Object*>(a)) return true;
  return false;
}

}  // namespace

collision::MaskPtr Actor::set_shape(const collision::MaskPtr& mask) {
  if (mask == _mask) return _mask;
  if (_mask) _mask->assignTo(nullptr);
  _mask = mask;
  if (_mask) _mask->assignTo(this);
  return _mask;
}

std::shared_ptr<Actor> Actor::collide(int32_t groupID_, double x, double y) {
  TrialPosition trial(*this, x, y);
  auto group = engine ? engine->getGroup(groupID_) : nullptr;
  if (!group) return nullptr;
  for (Actor* o : candidates(*group, *this)) {
    if (o == this || !o->collidable || o->recycled) continue;
    if (!boxesMeet(*this, *o) || !masksMeet(*this, *o)) continue;
    colMask = o->_mask ? o->_mask : _mask ? o->HITBOX : nullptr;
    return o->self();
  }
  return nullptr;
}

void Actor::collideInto(int32_t groupID_, double x, double y, const rt::ListPtr& list) {
  auto group = engine ? engine->getGroup(groupID_) : nullptr;
  if (!group || !list) return;
  TrialPosition trial(*this, x, y);
  for (Actor* o : candidates(*group, *this)) {
    if (o == this || !o->collidable || (!_mask && o->recycled)) continue;
    if (!boxesMeet(*this, *o) || !masksMeet(*this, *o)) continue;
    if (!inList(*list, o)) list->push(rt::Value(o->self()));
  }
}

std::shared_ptr<Actor> Actor::collideTypes(const rt::Value& solidTypes, double x, double y) {
  const int32_t before = collidedList->length();
  if (solidTypes.isString()) {
    collideInto(solidTypes.toInt(), x, y, collidedList);
  } else if (HITBOX && HITBOX->collideTypes) {
    for (auto& id : HITBOX->collideTypes->items)
      if (id.toInt() != GameModel::REGION_ID) collideInto(id.toInt(), x, y, collidedList);
  }
  if (collidedList->length() == before) return nullptr;
  return collidedList->items.back().as<Actor>();
}

std::shared_ptr<Actor> Actor::collideWith(const std::shared_ptr<Actor>& o, double x, double y) {
  if (!o) return nullptr;
  TrialPosition trial(*this, x, y);
  const bool met = boxesMeet(*this, *o) && collidable && o->collidable && masksMeet(*this, *o);
  return met ? o : nullptr;
}

}  // namespace com::quentyl::models
