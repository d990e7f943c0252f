// Actor: the drawing transform, rebuilt by the engine after a frame's steps when the
// actor moved, turned, was scaled or changed its origin. The image turns and scales
// about the origin point, which lands at the draw position (which trails the real
// position while smooth motion is on).

#include <cmath>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/models/Actor.h"
#include "engine/utils/Mathematics.h"

namespace com::quentyl::models {

namespace {

// One axis of smooth motion: the draw position closes a share of the gap, at least the
// minimum step, and snaps when it is within it (or, past the jump distance, at once).
double smoothStep(double real, double draw, double& distance, double multiplier, double lo, double hi) {
  double d = real - draw;
  distance = d;
  if (d > lo) {
    if (d * multiplier > lo) return d <= hi ? draw + d * multiplier : real;
    return draw + lo;
  }
  if (d < -lo) {
    if (d * multiplier < -lo) return d >= -hi ? draw + d * multiplier : real;
    return draw - lo;
  }
  return real;
}

}  // namespace

void Actor::updateDrawingMatrix() {
  if (paused || destroyed || !transformMatrix) return;
  if (smoothMove) {
    if (!firstMove) {
      drawX = realX;
      drawY = realY;
      firstMove = true;
    }
    drawX = smoothStep(realX, drawX, moveXDistance, moveMultiplier, minMove, maxMove);
    drawY = smoothStep(realY, drawY, moveYDistance, moveMultiplier, minMove, maxMove);
  } else if (physicsMode == 0 && body) {
    drawX = body->GetPosition().x * Engine::physicsScale;
    drawY = body->GetPosition().y * Engine::physicsScale;
  } else {
    drawX = realX;
    drawY = realY;
  }
  const double s = Engine::SCALE;
  transformPoint->setTo(currOrigin->x - cacheWidth * s * 0.5, currOrigin->y - cacheHeight * s * 0.5);
  auto& m = *transformMatrix;
  m.identity();
  m.translate(-transformPoint->x * s, -transformPoint->y * s);
  m.scale(realScaleX, realScaleY);
  if (realAngle != 0) m.rotate(realAngle * utils::DEG_TO_RAD);
  if (GameConfig::pixelsnap())
    m.translate(std::floor(drawX + 0.5) * s, std::floor(drawY + 0.5) * s);
  else
    m.translate(drawX * s, drawY * s);
  setMatrix(m);
}

}  // namespace com::quentyl::models
