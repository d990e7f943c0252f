/*
 * Builds an image mask whose size comes from a bitmap, and registers which test runs against plain
 * masks, other image masks and hitboxes. Each test puts the shared scratch point at this mask's
 * corner and the scratch rectangle or second point at the other shape, then reports no collision.
 */
#include "engine/models/collision/Pixelmask.h"

#include "engine/models/Actor.h"
#include "engine/utils/Utils.h"
#include "runtime/Error.h"

namespace com::quentyl::models::collision {

using utils::Utils;

Pixelmask::Pixelmask(const rt::Value& source, int32_t x, int32_t y) : Hitbox() {
  setClass(Pixelmask::staticClass());
  _data = source.as<platform::BitmapData>();
  if (!_data) rt::throwText("Invalid Pixelmask source image.");
  threshold = 1;
  _width = _data->width();
  _height = _data->height();
  _x = x;
  _y = y;
  // Each check pairs a class of the other mask with the test run against it.
  addCheck(Mask::staticClass(), Test::CollideMask);
  addCheck(Pixelmask::staticClass(), Test::CollidePixelmask);
  addCheck(Hitbox::staticClass(), Test::CollideHitbox);
}

// The corner is the parent's collision position plus this mask's own offset.
void Pixelmask::placeCorner() { Utils::point->setTo(parent->colX + _x, parent->colY + _y); }

// The other mask's parent must be set: it is dereferenced to put its collision position and cached
// size into the scratch rectangle.
bool Pixelmask::collideMask(Mask& other) {
  placeCorner();
  const Actor& o = *other.parent;
  Utils::rect->setTo(o.colX, o.colY, o.cacheWidth, o.cacheHeight);
  return false;
}

bool Pixelmask::collideHitbox(Hitbox& other) {
  placeCorner();
  Utils::rect->setTo(other.left(), other.top(), other._width, other._height);
  return false;
}

bool Pixelmask::collidePixelmask(Pixelmask& other) {
  placeCorner();
  Utils::point2->setTo(other.left(), other.top());
  return false;
}

// A null image leaves a 0 by 0 mask; update() runs only after the new size is stored.
platform::BitmapDataPtr Pixelmask::set_data(const platform::BitmapDataPtr& data) {
  _data = data;
  _width = data ? data->width() : 0;
  _height = data ? data->height() : 0;
  update();
  return _data;
}

RT_REFLECT(Pixelmask, "com.quentyl.models.collision.Pixelmask", Hitbox) {
  c.field("threshold", &Pixelmask::threshold).property("data", &Pixelmask::get_data, &Pixelmask::set_data);
}

}  // namespace com::quentyl::models::collision
