// Actor: whether it is on the screen or in the scene (by its top-left corner), the
// listeners told when it enters or leaves either, anchoring it to the screen (the HUD
// layer) and keeping it simulated while off screen.

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/PhysicsWorld.h"

namespace com::quentyl::models {

namespace {
double viewLeft() { return -Engine::cameraX / Engine::SCALE; }
double viewTop() { return -Engine::cameraY / Engine::SCALE; }
}  // namespace

bool Actor::isOnScreen() {
  if (physicsMode == 0 && body && !body->IsEnabled()) return false;
  double x = getX(), y = getY();
  return x >= viewLeft() - Engine::paddingLeft && y >= viewTop() - Engine::paddingTop &&
         x < viewLeft() + Engine::screenWidth + Engine::paddingRight &&
         y < viewTop() + Engine::screenHeight + Engine::paddingBottom;
}

bool Actor::isInScene() {
  if (physicsMode == 0 && body && !body->IsEnabled()) return false;
  double x = getX(), y = getY();
  return x >= 0 && y >= 0 && x < Engine::sceneWidth && y < Engine::sceneHeight;
}

void Actor::checkScreenState() {
  bool onScreen = isOnScreen();
  bool inScene = onScreen || isInScene();
  bool enteredScreen = onScreen && !lastScreenState;
  bool leftScreen = lastScreenState && !onScreen;
  bool enteredScene = inScene && !lastSceneState;
  bool leftScene = lastSceneState && !inScene;
  Engine::invokeListeners5(positionListeners, enteredScreen, leftScreen, enteredScene, leftScene);
  if (engine && engine->typeGroupPositionListeners) {
    auto byGroup = engine->typeGroupPositionListeners->get(groupID + GROUP_OFFSET).list();
    auto byType = engine->typeGroupPositionListeners->get(typeID).list();
    rt::Value me(shared_from_this());
    if (byGroup) Engine::invokeListeners6(byGroup, me, enteredScreen, leftScreen, enteredScene, leftScene);
    if (byType) Engine::invokeListeners6(byType, me, enteredScreen, leftScreen, enteredScene, leftScene);
  }
  lastScreenState = onScreen;
  lastSceneState = inScene;
}

// Anchored and always-simulated actors' bodies are left out of the engine's active
// area (physics::PhysicsWorld), so they keep moving and touching off the view.
void Actor::anchorToScreen() {
  if (physicsMode == 0 && body) physics::PhysicsWorld::setAlwaysActive(body, true);
  isHUD = true;
  if (engine) {
    auto me = self();
    engine->removeActorFromLayer(me, layerID);
    engine->addHUDActor(me);
    if (engine->hudLayer) engine->hudLayer->addChild(me);
  }
  updateMatrix = true;
}

void Actor::unanchorFromScreen() {
  if (physicsMode == 0 && body) physics::PhysicsWorld::setAlwaysActive(body, alwaysSimulate);
  isHUD = false;
  if (engine) {
    auto me = self();
    engine->removeHUDActor(me);
    if (engine->hudLayer && parent() == engine->hudLayer.get()) engine->hudLayer->removeChild(me);
    engine->moveActorToLayer(me, layerID);
  }
  updateMatrix = true;
}

void Actor::makeAlwaysSimulate(bool alterBody) {
  if (alterBody && physicsMode == 0 && body) physics::PhysicsWorld::setAlwaysActive(body, true);
  if (alwaysSimulate) return;
  alwaysSimulate = true;
  if (engine) engine->addHUDActor(self());
}

void Actor::makeSometimesSimulate(bool alterBody) {
  if (alterBody && physicsMode == 0 && body) physics::PhysicsWorld::setAlwaysActive(body, false);
  if (!alwaysSimulate) return;
  alwaysSimulate = false;
  if (engine) engine->removeHUDActor(self());
}

}  // namespace com::quentyl::models
