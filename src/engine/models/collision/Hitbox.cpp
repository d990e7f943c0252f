/*
 * Implements the rectangular hitbox. Its box is the parent's collision corner plus the integer
 * offset. That box is tested with strict overlap against another hitbox's box or, for other masks,
 * against the other parent's box. The setters go through setInt, which brings the holding list, or
 * the hitbox itself, up to date when a value changes.
 */
#include "engine/models/collision/Hitbox.h"

#include "engine/models/Actor.h"
#include "engine/models/collision/Masklist.h"

namespace com::quentyl::models::collision {

Hitbox::Hitbox(int32_t width, int32_t height, int32_t x, int32_t y, bool solid_, int32_t groupID_)
    : _width(width), _height(height), _x(x), _y(y) {
  // Hitbox becomes the lookup class. Mask's entries for Mask and Masklist stay, and an entry for
  // Hitbox is added.
  setClass(Hitbox::staticClass());
  // lastBounds holds the size at the origin until a hit records a box.
  lastBounds.width = width;
  lastBounds.height = height;
  solid = solid_;
  groupID = groupID_;
  addCheck(Hitbox::staticClass(), Test::CollideHitbox);
}

std::shared_ptr<Hitbox> Hitbox::clone() const {
  return std::make_shared<Hitbox>(_width, _height, _x, _y, solid, groupID);
}

double Hitbox::left() const { return parent->colX + _x; }
double Hitbox::top() const { return parent->colY + _y; }

bool Hitbox::collideHitbox(Hitbox& other) {
  const double ax = left(), ay = top();
  if (!overlaps(ax, ay, _width, _height, other.left(), other.top(), other._width, other._height)) return false;
  // The hitbox records its own box and names itself as the checked mask, not the other.
  recordHit(ax, ay, _width, _height, *this);
  return true;
}

bool Hitbox::collideMask(Mask& other) {
  const Actor& b = *other.parent;
  if (!overlaps(left(), top(), _width, _height, b.colX, b.colY, b.cacheWidth, b.cacheHeight)) return false;
  // Unlike collideHitbox, the whole parent box is recorded, not the offset box.
  recordHit(parent->colX, parent->colY, parent->cacheWidth, parent->cacheHeight, *this);
  return true;
}

void Hitbox::update() {
  // For a list held inside another list, this passes the update to the outer list.
  if (parent && list) list->update();
}

int32_t Hitbox::setInt(int32_t& field, int32_t v) {
  // An equal value returns at once, with no update.
  if (v == field) return field;
  field = v;
  // A hitbox in a list refreshes the list's bounds. A free hitbox with a parent calls its own
  // update, which subclasses such as Masklist override.
  if (list)
    list->update();
  else if (parent)
    update();
  return field;
}

RT_REFLECT(Hitbox, "com.quentyl.models.collision.Hitbox", Mask) {
  c.field("_width", &Hitbox::_width)
      .field("_height", &Hitbox::_height)
      .field("_x", &Hitbox::_x)
      .field("_y", &Hitbox::_y)
      .property("width", &Hitbox::get_width, &Hitbox::set_width)
      .property("height", &Hitbox::get_height, &Hitbox::set_height)
      .property("x", &Hitbox::get_x, &Hitbox::set_x)
      .property("y", &Hitbox::get_y, &Hitbox::set_y)
      .method("clone", &Hitbox::clone);
}

}  // namespace com::quentyl::models::collision
