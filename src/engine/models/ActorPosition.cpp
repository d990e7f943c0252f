// Actor: where it is (the top-left corner scripts see, its centre, its place on the
// screen), placing it, following another actor, and moving its origin point (the
// pivot) without moving its image. An actor with a body reads and writes the body;
// any other moves through the simple-collision move.

#include <cmath>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/utils/Mathematics.h"

namespace com::quentyl::models {

namespace {

// Rounds halves upward, so 2.5 gives 3 and -2.5 gives -2.
double nearest(double v) { return std::floor(v + 0.5); }
// Half a size, rounded down, so an odd width of 31 counts as 15 and the centre sits on a whole
// pixel.
double half(double size) { return std::floor(size * 0.5); }
// A body position: Box2D is handed only finite positions within its range.
b2Vec2 vec(double x, double y) {
  return b2Vec2(physics::PhysicsLimits::position(x), physics::PhysicsLimits::position(y));
}

}  // namespace

// Turns the centre-based position into the top-left corner by taking off half the width and the
// origin offset. For example, realX 100, width 31 and offset 0 give 85. With asInteger the result
// is rounded by nearest().
double Actor::getX(bool asInteger) {
  double x;
  if (physicsMode == 0 && body) {
    // A region's body is placed by its exact half width, with no floor and no origin offset.
    if (isRegion || isTerrainRegion)
      x = Engine::toPixelUnits(body->GetPosition().x) - cacheWidth * 0.5;
    else
      x = body->GetPosition().x * Engine::physicsScale - half(cacheWidth) - currOffset->x;
  } else {
    x = realX - half(cacheWidth) - currOffset->x;
  }
  return asInteger ? nearest(x) : x;
}

// The vertical twin of getX, using height and the offset's y.
double Actor::getY(bool asInteger) {
  double y;
  if (physicsMode == 0 && body) {
    if (isRegion || isTerrainRegion)
      y = Engine::toPixelUnits(body->GetPosition().y) - cacheHeight * 0.5;
    else
      y = body->GetPosition().y * Engine::physicsScale - half(cacheHeight) - currOffset->y;
  } else {
    y = realY - half(cacheHeight) - currOffset->y;
  }
  return asInteger ? nearest(y) : y;
}

// A body actor's centre is whole pixels; one that lost its body (destroyed) answers
// from its last position the same way.
double Actor::getXCenter() {
  // Uses the body's world centre, not its position, and always rounds it to a whole pixel.
  if (physicsMode == 0 && body) return nearest(Engine::toPixelUnits(body->GetWorldCenter().x) - currOffset->x);
  // Without a body only mode 0 rounds; the other modes give the exact value.
  return physicsMode == 0 ? nearest(realX - currOffset->x) : realX - currOffset->x;
}

double Actor::getYCenter() {
  if (physicsMode == 0 && body) return nearest(Engine::toPixelUnits(body->GetWorldCenter().y) - currOffset->y);
  return physicsMode == 0 ? nearest(realY - currOffset->y) : realY - currOffset->y;
}

// An anchored actor is in screen space already; any other adds the camera, divided by the engine
// scale.
double Actor::getScreenX() { return isHUD ? getX(true) : getX(true) + Engine::cameraX / Engine::SCALE; }

double Actor::getScreenY() { return isHUD ? getY(true) : getY(true) + Engine::cameraY / Engine::SCALE; }

// Inverts getX: tx is the centre for the given top-left. Mode 1 moves there, going through
// groupsToCollideWith only when continuousCollision is on and noCollision is off; otherwise the
// solid types are null and the move is free. Mode 2 resets the real position directly. In mode 0
// only a body is moved; without one, nothing but the flags changes.
void Actor::setX(double x, bool resetSpeed, bool noCollision) {
  double tx = half(cacheWidth) + x + currOffset->x;
  if (physicsMode == 1) {
    moveActorBy(tx - realX, 0, continuousCollision && !noCollision ? groupsToCollideWith : nullptr, false);
  } else if (physicsMode == 2) {
    resetReal(tx, realY);
  } else if (body) {
    // Regions are handed x as it is, with no centring.
    double target = isRegion || isTerrainRegion ? x : tx;
    body->SetTransform(vec(Engine::toPhysicalUnits(target), body->GetPosition().y), body->GetAngle());
    // resetSpeed zeroes only the linear velocity; the angle is kept as it was.
    if (resetSpeed) body->SetLinearVelocity(zero);
  }
  // Asks for the drawing transform to be rebuilt.
  updateMatrix = true;
  // Without this copy, smooth motion would glide the drawn image to the new place instead of
  // jumping there.
  if (snapOnSet) {
    drawX = realX;
    drawY = realY;
  }
}

void Actor::setY(double y, bool resetSpeed, bool noCollision) {
  double ty = half(cacheHeight) + y + currOffset->y;
  if (physicsMode == 1) {
    moveActorBy(0, ty - realY, continuousCollision && !noCollision ? groupsToCollideWith : nullptr, false);
  } else if (physicsMode == 2) {
    resetReal(realX, ty);
  } else if (body) {
    double target = isRegion || isTerrainRegion ? y : ty;
    body->SetTransform(vec(body->GetPosition().x, Engine::toPhysicalUnits(target)), body->GetAngle());
    if (resetSpeed) body->SetLinearVelocity(zero);
  }
  updateMatrix = true;
  if (snapOnSet) {
    drawX = realX;
    drawY = realY;
  }
}

// The real position is seeded with the corner first, so a mode 1 actor then moves only half its
// size plus its offset, with no collision. For example, x 10, width 20 and offset 0 move realX
// from 10 to 20.
void Actor::setLocation(double x, double y) {
  realX = x;
  realY = y;
  setX(x, false, true);
  setY(y, false, true);
}

void Actor::follow(const std::shared_ptr<Actor>& leader) { followWithOffset(leader, 0, 0); }

// A body actor follows only a leader with a body; its body position is set to the leader's world
// centre plus the pixel offset. Any other actor moves freely, with null solid types, so its centre
// lands on the leader's.
void Actor::followWithOffset(const std::shared_ptr<Actor>& leader, int32_t dx, int32_t dy) {
  if (!leader) return;
  if (physicsMode == 0 && body) {
    if (!leader->body) return;
    b2Vec2 c = leader->body->GetWorldCenter();
    body->SetTransform(vec(c.x + Engine::toPhysicalUnits(dx), c.y + Engine::toPhysicalUnits(dy)), body->GetAngle());
    return;
  }
  moveActorBy(leader->getXCenter() + dx - realX, leader->getYCenter() + dy - realY, nullptr, false);
}

// x and y are measured from the image's top-left. The offset is their distance from the image
// centre, truncated, so for width 40 and x 30 it is 10.
void Actor::setOriginPoint(int32_t x, int32_t y) {
  // The correction is summed in pixels and applied once (to the body in physics units).
  double dx = 0, dy = 0;
  const double oldX = currOffset->x, oldY = currOffset->y;
  const double a = getAngle();
  // Angles under one whole degree count as unturned, so no turn correction is made for them.
  const bool turned = std::trunc(a * utils::RAD_TO_DEG) != 0;
  const double nx = std::trunc(x - cacheWidth * 0.5), ny = std::trunc(y - cacheHeight * 0.5);
  const bool changed = currOrigin && (std::trunc(oldX) != nx || std::trunc(oldY) != ny);
  if (turned && changed) {
    // Both positions are found as polar vectors from the old and the new offsets, each turned by
    // the angle. The difference between the two rounded points keeps the turned image where it
    // was.
    double r1 = std::sqrt(oldX * oldX + oldY * oldY), a1 = std::atan2(-oldY, -oldX) + a;
    double r2 = std::sqrt(nx * nx + ny * ny), a2 = std::atan2(-ny, -nx) + a;
    double ax = nearest(currOrigin->x + std::cos(a1) * r1), ay = nearest(currOrigin->y + std::sin(a1) * r1);
    double bx = nearest(x + std::cos(a2) * r2), by = nearest(y + std::sin(a2) * r2);
    dx += ax - bx;
    dy += ay - by;
  }
  currOrigin->setTo(x, y);
  currOffset->setTo(nx, ny);
  originX = nx;
  originY = ny;
  // The real position shifts by the offset change, which getX subtracts again, so the top-left
  // scripts see stays put. For example, offset 0 to 10 with realX 100 gives realX 110.
  dx += nx - oldX;
  dy += ny - oldY;
  if (physicsMode == 0 && body) {
    b2Vec2 p = body->GetPosition();
    body->SetTransform(vec(p.x + Engine::toPhysicalUnits(dx), p.y + Engine::toPhysicalUnits(dy)), body->GetAngle());
  } else {
    realX += dx;
    realY += dy;
  }
  // Flags the origin as changed and refits the body's image box.
  resetOrigin = true;
  updateBodyImageBox();
}

}  // namespace com::quentyl::models
