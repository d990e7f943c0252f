/*
 * Implements a mask made of member masks that share its parent. The list's own box is the union of
 * the members' hitbox offsets and sizes, kept by update, which add, remove, removeAt and removeAll
 * call. Against a plain mask, members are filtered by group and the first hit is copied into this
 * list. Against another list, pairs are tried and the hit is copied into the other list. Members
 * with the inherit group take their parent's group when they are added or tested.
 */
#include "engine/models/collision/Masklist.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "runtime/Error.h"

namespace com::quentyl::models::collision {

namespace {

// The groups the game model lets the group collide with; none without a model.
const std::vector<int32_t>* collidingGroups(int32_t groupID) {
  // Prefers the live model and falls back to GameModel::get only when Data has game XML.
  GameModel* model = GameModel::instance.get();
  if (!model && Data::instance && Data::instance->gameXML) model = GameModel::get().get();
  if (!model) return nullptr;
  auto found = model->groupsCollidesWith.find(groupID);
  // A group with no entry gives null, which add treats as no groups.
  return found == model->groupsCollidesWith.end() ? nullptr : &found->second;
}

void inheritGroup(Mask& m) {
  // Changes the group in place, so it happens once: afterwards the group no longer equals the
  // inherit marker.
  if (m.groupID == GameModel::INHERIT_ID && m.parent) m.groupID = m.parent->groupID;
}

}  // namespace

Masklist::Masklist() : Hitbox() {
  setClass(Masklist::staticClass());
  // A list becomes solid when a solid member is added; removing that member does not clear the
  // flag.
  solid = false;
}

Masklist::Masklist(const rt::ListPtr& members, Actor* parent_) : Masklist() {
  parent = parent_;
  // Items that are not masks are skipped.
  if (members)
    for (auto& v : members->items)
      if (auto m = v.as<Mask>()) add(m);
  // Without members the box is the empty bound (100000, 100000, -100000, -100000),
  // which meets nothing.
  if (_count == 0) update();
}

MaskPtr Masklist::add(const MaskPtr& mask) {
  _masks.push_back(mask);
  ++_count;
  // The member takes the list's parent, replacing any parent it had.
  mask->list = this;
  mask->parent = parent;
  if (mask->solid) solid = true;
  // update runs before the group is inherited; it reads only the offsets and sizes.
  update();
  if (mask->groupID == GameModel::INHERIT_ID && parent) mask->groupID = parent->groupID;
  // Appends each group the model lets the member's group collide with, skipping groups already
  // listed. collideTypes becomes the union over all members, and remove does not take groups out.
  if (auto* ids = collidingGroups(mask->groupID))
    for (int32_t id : *ids)
      if (!collideTypes->contains(rt::Value(id))) collideTypes->push(rt::Value(id));
  return mask;
}

MaskPtr Masklist::remove(const MaskPtr& mask) {
  // A mask that is not in the list is returned with no update.
  if (std::find(_masks.begin(), _masks.end(), mask) == _masks.end()) return mask;
  _temp.clear();
  // Every copy of the mask is dropped, and each copy lowers _count, so a mask added twice lowers
  // it by two.
  for (auto& m : _masks) {
    if (m != mask) {
      _temp.push_back(m);
      continue;
    }
    m->list = nullptr;
    m->parent = nullptr;
    --_count;
  }
  std::swap(_masks, _temp);
  // The box is taken from the members that stay.
  update();
  return mask;
}

void Masklist::removeAt(int32_t index) {
  _temp.clear();
  const int32_t n = static_cast<int32_t>(_masks.size());
  // The index wraps by the count: with 3 members, index 4 removes member 1. A negative index keeps
  // its sign under %, matches nothing and removes nothing.
  if (n > 0) index %= n;
  bool removed = false;
  // Builds _temp from the back, so the members that stay end up in reverse order. Unlike remove,
  // the removed member keeps its parent.
  for (int32_t i = n - 1; i >= 0; --i) {
    auto& m = _masks[static_cast<size_t>(i)];
    if (i == index) {
      m->list = nullptr;
      --_count;
      removed = true;
    } else {
      _temp.push_back(m);
    }
  }
  std::swap(_masks, _temp);
  if (removed) update();
}

void Masklist::removeAll() {
  // Members keep their parent; only the link to the list is cleared.
  for (auto& m : _masks) m->list = nullptr;
  _count = 0;
  _masks.clear();
  _temp.clear();
  update();
}

MaskPtr Masklist::getMask(int32_t index) {
  const int32_t n = static_cast<int32_t>(_masks.size());
  if (n == 0) return nullptr;
  // Wraps as removeAt does: index 5 with 3 members gives member 2, and a negative index gives
  // null.
  index %= n;
  return index < 0 ? nullptr : _masks[static_cast<size_t>(index)];
}

rt::ListPtr Masklist::members() const {
  auto out = std::make_shared<rt::List>();
  for (auto& m : _masks) out->push(rt::Value(m));
  return out;
}

void Masklist::assignTo(Actor* actor) {
  for (auto& m : _masks) m->parent = actor;
  Mask::assignTo(actor);
}

void Masklist::update() {
  // Right and bottom start at 0, so they never fall below 0. One member at (10, 10) of size 5
  // gives x 10, y 10, width 5 and height 5.
  int32_t left = 100000, top = 100000, right = 0, bottom = 0;
  for (auto it = _masks.rbegin(); it != _masks.rend(); ++it) {
    if (!*it) continue;
    auto* h = dynamic_cast<Hitbox*>(it->get());
    // A null member is skipped, and a member that is not a Hitbox raises "Invalid Cast".
    if (!h) rt::throwText("Invalid Cast");
    left = std::min(left, h->_x);
    top = std::min(top, h->_y);
    right = std::max(right, h->_x + h->_width);
    bottom = std::max(bottom, h->_y + h->_height);
  }
  _x = left;
  _y = top;
  _width = right - left;
  _height = bottom - top;
  // Passes the change up to an enclosing list, if there is one.
  Hitbox::update();
}

bool Masklist::collide(Mask& other) {
  // Group filtering applies unless the other mask is a list or in the region group; pairs of lists
  // go through collideMasklist with no group filter.
  const bool filter = !other.isA(Masklist::staticClass()) && other.groupID != GameModel::REGION_ID;
  for (auto& m : _masks) {
    inheritGroup(*m);
    if (filter && !GameModel::collides(m->groupID, other.groupID)) continue;
    // Each member dispatches on its own table, so a member that is a grid or a list runs its own
    // test.
    if (m->collide(other)) {
      // The first hit wins: the list takes that member's box, names the member as the checked mask
      // and takes the other's group.
      lastBounds = m->lastBounds;
      lastCheckedMask = m;
      lastColID = other.groupID;
      return true;
    }
  }
  return false;
}

bool Masklist::collideMasklist(Masklist& other) {
  for (auto& a : _masks) {
    inheritGroup(*a);
    for (auto& b : other._masks) {
      inheritGroup(*b);
      // Pairs run in this list's member order, then the other's. The hit is stored on the other
      // list with this member's group; this list's own fields are left as they were.
      if (a->collide(*b)) {
        other.lastBounds = b->lastBounds;
        other.lastCheckedMask = b;
        other.lastColID = a->groupID;
        return true;
      }
    }
  }
  return false;
}

RT_REFLECT(Masklist, "com.quentyl.models.collision.Masklist", Hitbox) {
  // _masks is registered as a new list built by members, so changing that list does not change the
  // members.
  c.field("_count", &Masklist::_count)
      .property("_masks", &Masklist::members, nullptr)
      .property("count", &Masklist::get_count, nullptr)
      .method("get_count", &Masklist::get_count)
      .method("add", &Masklist::add)
      .method("remove", &Masklist::remove)
      .method("removeAt", &Masklist::removeAt)
      .method("removeAll", &Masklist::removeAll)
      .method("getMask", &Masklist::getMask);
}

}  // namespace com::quentyl::models::collision
