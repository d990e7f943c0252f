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

  // A region met on the way learns that the actor entered it.
  auto tellRegion = [this](const std::shared_ptr<Actor>& region) {
    if (region && region->hasMethod("addActor")) region->call("addActor", self());
  };

  if (dx != 0) {
    const double tx = trial(realX, dx);
    if (!collidable || (!sweep && !collideTypes(solidTypes, tx, realY))) {
      realX += dx;
    } else {
      clearCollidedList();
      for (double rest = dx; rest != 0;) {
        const double step = nextStep(rest);
        const double px = trial(realX, step);
        tellRegion(collide(GameModel::REGION_ID, px, realY));
        if (collideTypes(solidTypes, px, realY)) {
          if (auto info = getAllCollisionInfo(step, 0)) {
            xSpeed = 0;
            if (info->useBounds) {
              if (step > 0)
                realX = info->bounds.x - std::ceil(adjustByWidth(true));
              else
                realX = info->bounds.x + info->bounds.width + std::floor(adjustByWidth(false));
            }
            break;
          }
        }
        realX += step;
        rest -= step;
      }
    }
  }

  if (dy != 0) {
    const double ty = trial(realY, dy);
    clearCollidedList();
    if (!collidable || (!sweep && !collideTypes(solidTypes, realX, ty))) {
      realY += dy;
    } else {
      clearCollidedList();
      for (double rest = dy; rest != 0;) {
        const double step = nextStep(rest);
        const double py = trial(realY, step);
        tellRegion(collide(GameModel::REGION_ID, realX, py));
        if (collideTypes(solidTypes, realX, py)) {
          if (auto info = getAllCollisionInfo(0, step)) {
            ySpeed = 0;
            if (info->useBounds) {
              if (step > 0)
                realY = info->bounds.y - std::ceil(adjustByHeight(true));
              else
                realY = info->bounds.y + info->bounds.height + std::floor(adjustByHeight(false));
            }
            break;
          }
        }
        realY += step;
        rest -= step;
      }
    }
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
