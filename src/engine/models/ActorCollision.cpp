// Actor: its simple collision shape and the moves of an actor without a body.
//
// Moving through masks (stopping flush against solid ones, telling regions on the
// way) and the collision records of simple collision come with simple collision;
// until then a move goes the whole distance, as it does with no solid types.

#include <cmath>

#include "engine/models/Actor.h"

namespace com::quentyl::models {

collision::MaskPtr Actor::set_shape(const collision::MaskPtr& mask) {
  if (mask == _mask) return _mask;
  if (_mask) _mask->assignTo(nullptr);
  _mask = mask;
  if (_mask) _mask->assignTo(this);
  return _mask;
}

void Actor::moveActorBy(double dx, double dy, const rt::ListPtr&, bool) {
  if (dx == 0 && dy == 0) return;
  resetReal(realX + dx, realY + dy);
}

void Actor::moveActorTo(double x, double y, const rt::ListPtr& solidTypes, bool sweep) {
  moveActorBy(x - realX, y - realY, solidTypes, sweep);
}

void Actor::moveActorTowards(double x, double y, double amount, const rt::ListPtr& solidTypes, bool sweep) {
  double dx = x - realX, dy = y - realY;
  double length = std::sqrt(dx * dx + dy * dy);
  if (length > 0) {
    dx = dx / length * amount;
    dy = dy / length * amount;
  }
  moveActorBy(dx, dy, solidTypes, sweep);
}

void Actor::handleCollisions() {}

void Actor::handleCollisionsSimple() {}

}  // namespace com::quentyl::models
