// Actor: the update of one fixed step. In order: mouse state and its listeners,
// collision events of a body, motion and animation, collision events of simple
// collision, the when-updated listeners, entering and leaving the screen and the
// scene, and the attached label's opacity. Nobody listening costs only the tests of
// counters and of two integer-keyed tables.

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/utils/Mathematics.h"

namespace com::quentyl::models {

namespace {

[[gnu::noinline]] bool listedIn(const rt::IntMap& table, int32_t typeID, int32_t groupID) {
  return table.exists(typeID) || table.exists(groupID + Actor::GROUP_OFFSET);
}

// Whether the engine keeps a list (even an empty one) under the actor's type or group.
// The common case, an engine with no such lists, is answered without a call.
inline bool listedFor(const rt::IntMapPtr& table, int32_t typeID, int32_t groupID) {
  return table && !table->empty() && listedIn(*table, typeID, groupID);
}

}  // namespace

void Actor::update(double elapsedTime) { innerUpdate(elapsedTime, true); }

void Actor::innerUpdate(double elapsedTime, bool hudCheck) {
  if (paused || isCamera || dying || dead || destroyed) return;
  if (hudCheck && (isHUD || alwaysSimulate)) return;

  if (!mouseOverListeners->empty()) {
    updateMouseState();
    Engine::invokeListeners2(mouseOverListeners, mouseState);
    if (destroyed) return;
  }
  const bool collisionsWanted =
      collisionListenerCount > 0 || (engine && listedFor(engine->collisionListeners, typeID, groupID));
  if (physicsMode == 0 && collisionsWanted) handleCollisions();
  if (destroyed) return;
  internalUpdate(elapsedTime, true);
  if (physicsMode == 1 && collisionsWanted) handleCollisionsSimple();
  if (destroyed) return;
  if (physicsMode < 2 && !whenUpdatedListeners->empty()) Engine::invokeListeners2(whenUpdatedListeners, elapsedTime);
  if (destroyed) return;
  if (positionListenerCount > 0 || (engine && listedFor(engine->typeGroupPositionListeners, typeID, groupID)))
    checkScreenState();
  if (label) label->setAlpha(platform::DisplayObject::alpha());
}

void Actor::internalUpdate(double elapsedTime, bool animate) {
  if (paused) return;
  if (physicsMode == 0) {
    if (body) {
      realX = body->GetPosition().x * Engine::physicsScale;
      realY = body->GetPosition().y * Engine::physicsScale;
      resetReal(realX, realY);
      realAngle = body->GetAngle() * utils::RAD_TO_DEG;
    }
  } else {
    if (physicsMode == 1 && !ignoreGravity && !isHUD && engine) {
      xSpeed += engine->gravityX * elapsedTime * 0.001;
      ySpeed += engine->gravityY * elapsedTime * 0.001;
    }
    if (xSpeed != 0 || ySpeed != 0) {
      resetReal(realX, realY);
      moveActorBy(xSpeed * elapsedTime * 0.01, ySpeed * elapsedTime * 0.01, groupsToCollideWith, false);
    }
    if (rSpeed != 0) realAngle += rSpeed * elapsedTime * 0.001;
    if (fixedRotation) {
      realAngle = 0;
      rSpeed = 0;
    }
  }
  if (realX != lastX || realY != lastY || realAngle != lastAngle || realScaleX != lastScaleX ||
      realScaleY != lastScaleY)
    updateMatrix = true;
  lastX = realX;
  lastY = realY;
  lastAngle = realAngle;
  lastScaleX = realScaleX;
  lastScaleY = realScaleY;
  if (animate && currAnimation) currAnimation->update(elapsedTime);
  if (tweenPropertiesPending()) updateTweenProperties();
}

}  // namespace com::quentyl::models
