/*
 * Implements class-based dispatch of the simple collision tests. Each constructor in the chain
 * sets its class and adds table entries. collide looks up the other mask's exact class in this
 * mask's table, then this mask's class in the other's table. run turns the Test found into a call
 * and casts the other to the type that test names. The base test compares the two parents' boxes
 * with strict overlap; projectMask projects the parent box on an axis.
 */
#include "engine/models/collision/Mask.h"

#include <algorithm>

#include "engine/models/Actor.h"
#include "engine/models/collision/CollisionInfo.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/collision/Masklist.h"
#include "engine/models/collision/Pixelmask.h"
#include "runtime/Error.h"

namespace com::quentyl::models::collision {

// Every mask starts with entries for Mask and Masklist, which take two of the four slots.
Mask::Mask() : collideTypes(std::make_shared<rt::List>()) {
  setClass(Mask::staticClass());
  addCheck(Mask::staticClass(), Test::CollideMask);
  addCheck(Masklist::staticClass(), Test::CollideMasklist);
}

void Mask::addCheck(const rt::ClassInfo& cls, Test test) {
  // An entry already present for the class is pointed at the new test instead of being added
  // twice.
  for (uint8_t i = 0; i < checks_; ++i)
    if (_check[i].cls == &cls) {
      _check[i].test = test;
      return;
    }
  // Once all four slots are full, an entry for a fifth class is dropped without notice.
  if (checks_ < std::size(_check)) _check[checks_++] = Entry{&cls, test};
}

const Mask::Entry* Mask::find(const rt::ClassInfo* cls) const {
  for (uint8_t i = 0; i < checks_; ++i)
    if (_check[i].cls == cls) return &_check[i];
  return nullptr;
}

// The casts rely on the table: an entry names a test only under the class that the test casts the
// other to.
bool Mask::run(Test test, Mask& other) {
  switch (test) {
    case Test::CollideMask: return collideMask(other);
    case Test::CollideMasklist: return collideMasklist(static_cast<Masklist&>(other));
    case Test::CollideHitbox: return static_cast<Hitbox&>(*this).collideHitbox(static_cast<Hitbox&>(other));
    case Test::CollidePixelmask:
      // Only a grid or a pixelmask can own a pixelmask test; any other owner reports no hit.
      if (auto* grid = dynamic_cast<Grid*>(this)) return grid->collidePixelmask(static_cast<Pixelmask&>(other));
      if (auto* pixels = dynamic_cast<Pixelmask*>(this))
        return pixels->collidePixelmask(static_cast<Pixelmask&>(other));
      return false;
  }
  return false;
}

bool Mask::collide(Mask& other) {
  // Only this mask's parent is checked.
  if (!parent) rt::throwText("Mask must be attached to a parent Entity");
  // This mask's table is looked up first, so when both masks have entries, this mask's test runs
  // with this mask as the owner.
  if (auto* e = find(other._class)) return run(e->test, other);
  if (auto* e = other.find(_class)) return other.run(e->test, *this);
  // With no entry either way the result is no collision, not an error.
  return false;
}

platform::Rectangle Mask::parentBox() const {
  return platform::Rectangle(parent->colX, parent->colY, parent->cacheWidth, parent->cacheHeight);
}

void Mask::recordHit(double x, double y, double w, double h, Mask& hit) {
  lastBounds.setTo(x, y, w, h);
  // Held weakly, so a mask that names itself makes no ownership cycle; weak_from_this is empty
  // unless the mask is owned by a shared_ptr.
  lastCheckedMask = hit.weak_from_this();
}

bool Mask::collideMask(Mask& other) {
  const Actor& a = *parent;
  const Actor& b = *other.parent;
  if (!overlaps(a.colX, a.colY, a.cacheWidth, a.cacheHeight, b.colX, b.colY, b.cacheWidth, b.cacheHeight)) return false;
  recordHit(a.colX, a.colY, a.cacheWidth, a.cacheHeight, *this);
  return true;
}

// Swaps the roles: the list tests each of its members against this mask.
bool Mask::collideMasklist(Masklist& other) { return other.collide(*this); }

void Mask::assignTo(Actor* actor) {
  parent = actor;
  // A null actor clears the parent without an update.
  if (actor) update();
}

void Mask::debugDraw(const rt::Value&, double, double) {}

void Mask::projectMask(double axisX, double axisY, CollisionInfo& projection) {
  const Actor& p = *parent;
  const double ox = p.originX, oy = p.originY;
  // Corners are taken relative to the origin: a 10 by 4 box with origin (5, 2) gives (-5, -2), (5,
  // -2), (-5, 2) and (5, 2).
  const double corners[4][2] = {
      {-ox, -oy}, {p.cacheWidth - ox, -oy}, {-ox, p.cacheHeight - oy}, {p.cacheWidth - ox, p.cacheHeight - oy}};
  // The start values lie far outside any projection, so the first corner sets both min and max.
  projection.min = 9999999999.0;
  projection.max = -9999999999.0;
  for (auto& c : corners) {
    // A dot product with an axis that is not normalised: axis (1, 0) gives -5 to 5 for that box,
    // while axis (2, 0) gives -10 to 10.
    double v = c[0] * axisX + c[1] * axisY;
    projection.min = std::min(projection.min, v);
    projection.max = std::max(projection.max, v);
  }
}

RT_REFLECT(Mask, "com.quentyl.models.collision.Mask", rt::Object) {
  c.field("groupID", &Mask::groupID)
      .field("lastColID", &Mask::lastColID)
      .field("solid", &Mask::solid)
      .field("collideTypes", &Mask::collideTypes)
      .property("_class", &Mask::get_class, nullptr)
      .property("lastCheckedMask", &Mask::lastChecked, nullptr)
      .method("update", &Mask::update);
}

}  // namespace com::quentyl::models::collision
