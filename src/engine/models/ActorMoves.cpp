// Actor: moving an actor without a body through the masks of the solid types. A move
// whose target is free goes there at once; otherwise the actor steps at most one pixel
// at a time (trial positions rounded away from it, in the direction of motion), telling
// the regions it enters, recording every actor it meets and stopping flush against the
// first solid one, horizontally first, then vertically.

#include <cmath>

#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/utils/Utils.h"

namespace com::quentyl::models {

namespace {

// The trial coordinate of a step: rounded away from the actor in its direction.
double trial(double from, double step) { return step > 0 ? std::ceil(from + step) : std::floor(from + step); }

// At most one pixel, in the direction of what is left.
double nextStep(double rest) {
  double step = rest >= 1 || rest <= -1 ? 1 : std::fabs(rest);
  return rest > 0 ? step : -step;
}

// One axis of a move through the solid types (horizontal or vertical): straight to the
// target when it is free and no sweep is asked for, else pixel by pixel until the first
// solid actor met, which the actor then stands flush against.
void moveAlong(Actor& a, bool horizontal, double d, const rt::Value& solidTypes, bool sweep) {
  double& pos = horizontal ? a.realX : a.realY;
  auto meets = [&](double p) {
    return horizontal ? a.collideTypes(solidTypes, p, a.realY) : a.collideTypes(solidTypes, a.realX, p);
  };
  if (!a.collidable || (!sweep && !meets(trial(pos, d)))) {
    pos += d;
    return;
  }
  a.clearCollidedList();
  for (double rest = d; rest != 0;) {
    const double step = nextStep(rest);
    const double p = trial(pos, step);
    // A region met on the way learns that the actor entered it.
    auto region =
        horizontal ? a.collide(GameModel::REGION_ID, p, a.realY) : a.collide(GameModel::REGION_ID, a.realX, p);
    if (region && region->hasMethod("addActor")) region->call("addActor", a.self());
    if (meets(p)) {
      if (auto info = horizontal ? a.getAllCollisionInfo(step, 0) : a.getAllCollisionInfo(0, step)) {
        (horizontal ? a.xSpeed : a.ySpeed) = 0;
        if (info->useBounds) {
          const double start = horizontal ? info->bounds.x : info->bounds.y;
          const double size = horizontal ? info->bounds.width : info->bounds.height;
          const double farEdge = horizontal ? a.adjustByWidth(step > 0) : a.adjustByHeight(step > 0);
          pos = step > 0 ? start - std::ceil(farEdge) : start + size + std::floor(farEdge);
        }
        return;
      }
    }
    pos += step;
    rest -= step;
  }
}

}  // namespace

double Actor::adjustByWidth(bool right) {
  auto hit = _mask ? _mask->lastChecked() : nullptr;
  auto* h = dynamic_cast<collision::Hitbox*>(hit.get());
  if (!h) return cacheWidth * 0.5;
  return right ? cacheWidth * 0.5 - (cacheWidth - (h->_x + h->_width)) : cacheWidth * 0.5 - h->_x;
}

double Actor::adjustByHeight(bool bottom) {
  auto hit = _mask ? _mask->lastChecked() : nullptr;
  auto* h = dynamic_cast<collision::Hitbox*>(hit.get());
  if (!h) return cacheHeight * 0.5;
  return bottom ? cacheHeight * 0.5 - (cacheHeight - (h->_y + h->_height)) : cacheHeight * 0.5 - h->_y;
}

void Actor::moveActorBy(double dx, double dy, const rt::Value& solidTypes, bool sweep) {
  if (dx == 0 && dy == 0) return;
  clearCollisionInfoList();
  clearCollidedList();
  if (solidTypes.isNull()) {
    realX += dx;
    realY += dy;
    resetReal(realX, realY);
    return;
  }

  if (dx != 0) moveAlong(*this, true, dx, solidTypes, sweep);
  if (dy != 0) {
    clearCollidedList();
    moveAlong(*this, false, dy, solidTypes, sweep);
  }
  resetReal(realX, realY);
}

void Actor::moveActorTo(double x, double y, const rt::Value& solidTypes, bool sweep) {
  moveActorBy(x - realX, y - realY, solidTypes, sweep);
}

void Actor::moveActorTowards(double x, double y, double amount, const rt::Value& solidTypes, bool sweep) {
  auto& p = *utils::Utils::point;
  _point = utils::Utils::point;
  p.setTo(x - realX, y - realY);
  p.normalize(amount);
  // The scratch point is shared; the move may use it.
  const double dx = p.x, dy = p.y;
  moveActorBy(dx, dy, solidTypes, sweep);
}

}  // namespace com::quentyl::models
