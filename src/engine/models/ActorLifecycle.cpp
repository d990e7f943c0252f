// Actor: dying, being destroyed, pausing, and the record of the functions its scripts
// registered into listener lists elsewhere, which is undone when the actor dies or is
// recycled.

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/utils/Utils.h"
#include "platform/tween/Tweener.h"

namespace com::quentyl::models {

void Actor::die() {
  dying = true;
  rt::ListPtr byType, byGroup;
  if (engine && engine->whenTypeGroupDiesListeners) {
    if (auto t = getType()) byType = engine->whenTypeGroupDiesListeners->get(rt::Value(t)).list();
    if (auto g = getGroup()) byGroup = engine->whenTypeGroupDiesListeners->get(rt::Value(g)).list();
  }
  Engine::invokeListeners(whenKilledListeners);
  rt::Value me(shared_from_this());
  if (byType) Engine::invokeListeners2(byType, me);
  if (byGroup) Engine::invokeListeners2(byGroup, me);
  removeAllListeners();
}

void Actor::destroy() {
  if (destroyed) return;
  destroyed = true;
  if (animationMap)
    for (auto& [name, value] : *animationMap)
      if (auto a = value.as<platform::DisplayObject>()) a->setVisible(false);
  utils::Utils::removeAllChildren(std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
  // The body's touching contacts end (the other actors and the regions hear of it)
  // and the body leaves the world.
  if (body) physics::PhysicsWorld::of(body)->destroyBody(body);
  cancelTweens();
  lastCollided = nullptr;

  // Scripts may still hold the actor: its tables are emptied, which lets go of what
  // they held, but stay in place, and its origin and matrices keep their last values,
  // so that every operation on a destroyed actor answers harmlessly.
  for (auto& map : {shapeMap, originMap, animationMap})
    if (map) map->clear();
  defaultAnim.clear();
  currAnimation = nullptr;
  body = nullptr;
  sprite = nullptr;
  for (auto& map : {contacts, regionContacts, collisions, simpleCollisions, allListeners})
    if (map) map->clear();
  for (auto& list : {whenCreatedListeners, whenUpdatedListeners, whenDrawingListeners, whenKilledListeners,
                     mouseOverListeners, positionListeners, collisionListeners, allListenerReferences})
    if (list) list->clear();
  registry = nullptr;
  // Out of the scene, it collides with nothing when a script still moves it.
  groupsToCollideWith = nullptr;
  continuousCollision = false;
  contactCount = collisionsCount = positionListenerCount = collisionListenerCount = 0;
  if (bodyDef) {
    bodyDef->def.userData.pointer = 0;
    bodyDef = nullptr;
  }
  if (behaviors) behaviors->destroy();
}

bool Actor::isPausable() {
  auto t = getType();
  return t && t->pausable;
}

void Actor::pause() {
  if (!isPausable()) return;
  auto& tweens = platform::Tweener::shared();
  tweens.pause(*this);
  tweens.pause(tweenAngle);
  tweens.pause(tweenLoc);
  paused = true;
  if (physicsMode == 0 && body) physics::PhysicsWorld::of(body)->setPaused(body, true);
}

void Actor::unpause() {
  if (!isPausable()) return;
  auto& tweens = platform::Tweener::shared();
  tweens.resume(*this);
  tweens.resume(tweenAngle);
  tweens.resume(tweenLoc);
  paused = false;
  if (physicsMode == 0 && body) physics::PhysicsWorld::of(body)->setPaused(body, false);
}

void Actor::registerListener(const rt::ListPtr& list, const rt::FunctionPtr& func) {
  if (!allListenerReferences || !allListeners) return;
  rt::Value key(list);
  int32_t index = allListenerReferences->indexOfSame(key);
  rt::ListPtr functions;
  if (index < 0) {
    allListenerReferences->push(key);
    index = allListenerReferences->length() - 1;
    functions = std::make_shared<rt::List>();
    allListeners->set(index, rt::Value(functions));
  } else {
    functions = allListeners->get(index).list();
  }
  if (functions) functions->push(rt::Value(func));
}

void Actor::removeAllListeners() {
  if (!allListenerReferences || !allListeners) return;
  for (int32_t i = 0; i < allListenerReferences->length(); ++i) {
    auto list = allListenerReferences->items[static_cast<size_t>(i)].list();
    auto functions = allListeners->get(i).list();
    if (!list || !functions) continue;
    for (auto& f : functions->items)
      for (size_t j = list->items.size(); j-- > 0;)
        if (list->items[j].equals(f)) list->items.erase(list->items.begin() + static_cast<std::ptrdiff_t>(j));
  }
  allListenerReferences->clear();
}

void Actor::resetListeners() {
  if (allListeners) allListeners->clear();
  // Each list is emptied where it stands, so a walk over it that is still running (the
  // listener that recycled the actor) ends, and replaced by a new one, so the listeners
  // of a revived actor's next life never join that walk.
  for (rt::ListPtr* list : {&allListenerReferences, &whenUpdatedListeners, &whenDrawingListeners, &whenKilledListeners,
                            &mouseOverListeners, &positionListeners, &collisionListeners}) {
    if (!*list) continue;
    (*list)->clear();
    *list = rt::makeList();
  }
  mouseState = 0;
  positionListenerCount = 0;
  collisionListenerCount = 0;
}

}  // namespace com::quentyl::models
