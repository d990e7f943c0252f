/*
 * Runs enter() once, then on every enabled step keeps the actor at or right of minX and not above
 * minY.
 */
#include "game/actors/PositionClamp.h"

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"

namespace scripts {

void PositionClamp::init() {
  enter();
  kit::everyStepWhileEnabled(*this, [](PositionClamp& self) { self.keepInside(); });
}

void PositionClamp::keepInside() {
  if (actor->getX() <= clamp_.minX) actor->setX(clamp_.minX);
  if (actor->getY() <= clamp_.minY) actor->setY(clamp_.yWritten);
}

}  // namespace scripts
