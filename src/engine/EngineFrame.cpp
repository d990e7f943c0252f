// Engine: the frame loop (fixed 10 ms steps from the time between frames, capped at
// 200 ms), one step of the simulation, pausing and focus.

#include <algorithm>
#include <cmath>
#include <optional>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/actor/Animation.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/physics/B2DebugDraw.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Clock.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/tween/Tweener.h"
#include "runtime/Random.h"

namespace com::quentyl {

using models::Actor;

namespace {
constexpr double kFrameCap = 200;

// The actors of a table as they are now, for a walk that survives what the code it
// calls does to the table. The walk holds the table and pins it, so that actors that
// leave it (removed, recycled, dropped from the pool, or the table cleared) stay alive
// until the walk ends; that lets it keep plain pointers instead of a counted
// reference to each actor.
class ActorWalk {
 public:
  explicit ActorWalk(rt::IntMapPtr table) : table_(std::move(table)) {
    if (!table_) return;
    pin_.emplace(*table_);
    actors_.reserve(table_->size());
    for (auto& [id, value] : *table_)
      if (auto* a = value.ptr<Actor>()) actors_.push_back(a);
  }

  size_t size() const { return actors_.size(); }
  Actor* operator[](size_t i) const { return actors_[i]; }
  auto begin() const { return actors_.begin(); }
  auto end() const { return actors_.end(); }

 private:
  rt::IntMapPtr table_;
  std::optional<rt::IntMap::Pin> pin_;  // ends before the table is let go
  std::vector<Actor*> actors_;
};

// A counted reference to an actor reached by a walk, for calls that keep it.
std::shared_ptr<Actor> counted(Actor* a) { return std::static_pointer_cast<Actor>(a->shared_from_this()); }
}  // namespace

void Engine::onUpdate(const platform::EventPtr&) {
  double now = static_cast<double>(platform::Clock::millis());
  double elapsed = now - lastTime;
  if (elapsed >= kFrameCap) elapsed = kFrameCap;
  acc += elapsed;
  elapsedTime = elapsed;
  if (leave) {
    platform::Tweener::shared().advance();
    if (leave->isComplete()) {
      leave->deactivate();
      enterScene();
    }
  } else if (enter && enter->isComplete()) {
    enter->deactivate();
    enter->cleanup();
    enter = nullptr;
  }
  postUpdate(now);
}

void Engine::postUpdate(double now) {
  while (acc > STEP_SIZE) {
    update(STEP_SIZE);
    acc -= STEP_SIZE;
    Input::update();
  }
  lastTime = now;
  if (allActors && !allActors->empty()) {
    for (Actor* a : ActorWalk(allActors)) {
      // Dead and dying actors leave whether or not they have a body.
      if (a->dead || a->dying) {
        removeActor(counted(a));
        continue;
      }
      if (a->physicsMode == 0 && !a->body) continue;
      if (a->currAnimation && a->currAnimation->needsBitmapUpdate()) a->currAnimation->updateBitmap();
      if (a->updateMatrix || a->resetOrigin) {
        a->updateDrawingMatrix();
        a->updateMatrix = false;
        a->resetOrigin = false;
      } else if (a->smoothMove && (a->drawX != a->realX || a->drawY != a->realY)) {
        a->updateDrawingMatrix();
      }
    }
  }
  draw();
}

void Engine::update(double step) {
  if (!scene) return;
  platform::Tweener::shared().advance();
  if (!NO_PHYSICS) {
    double lowerX = (std::fabs(cameraX / SCALE) - paddingLeft) / physicsScale;
    double lowerY = (std::fabs(cameraY / SCALE) - paddingTop) / physicsScale;
    screenBox.lowerBound.Set(static_cast<float>(lowerX), static_cast<float>(lowerY));
    // Summed as reals: margins may be as large as an integer goes.
    double width = static_cast<double>(screenWidth) + paddingRight + paddingLeft;
    double height = static_cast<double>(screenHeight) + paddingBottom + paddingTop;
    screenBox.upperBound.Set(static_cast<float>(lowerX + width / physicsScale),
                             static_cast<float>(lowerY + height / physicsScale));
  }

  double x = rt::truncToInt(Input::mouseX / SCALE);
  double y = rt::truncToInt(Input::mouseY / SCALE);
  if (Input::mousePressed) {
    behavior::Script::mpx = x;
    behavior::Script::mpy = y;
    if (whenMousePressedListeners) invokeListeners(whenMousePressedListeners);
  }
  if (Input::mouseReleased) {
    behavior::Script::mrx = x;
    behavior::Script::mry = y;
    if (whenMouseReleasedListeners) invokeListeners(whenMouseReleasedListeners);
  }
  if (x != mx || y != my) {
    mx = x;
    my = y;
    if (whenMouseMovedListeners) invokeListeners(whenMouseMovedListeners);
    if (Input::mouseDown && !Input::mousePressed && whenMouseDraggedListeners)
      invokeListeners(whenMouseDraggedListeners);
  }

  walkTasks();

  if (hasKeyPressedListeners && whenKeyPressedListeners) {
    for (auto& name : whenKeyPressedListeners->keys()) {
      bool pressed = Input::pressed(name), released = Input::released(name);
      if (!pressed && !released) continue;
      if (auto list = whenKeyPressedListeners->get(name).list()) invokeListeners3(list, pressed, released);
    }
    keyPollOccurred = true;
  }

  if (whenUpdatedListeners) invokeListeners2(whenUpdatedListeners, step);

  if (!NO_PHYSICS && world) {
    world->step(static_cast<float>(STEP_SIZE) / MS_PER_SEC, ITERATIONS, ITERATIONS, screenBox);
    if (DEBUG_DRAW) drawPhysics();
  }
  for (Actor* region : ActorWalk(regions)) region->innerUpdate(step, true);
  if (disableCollisionList) disableCollisionList->clear();
  if (collisionPairs) collisionPairs->clear();
  models::actor::Animation::updateAll(step);
  updateActors(step);

  keyPollOccurred = false;
  if (disableCollisionList)
    for (auto& v : disableCollisionList->items)
      if (auto a = v.as<Actor>()) a->handlesCollisions = false;

  // A tile layer notices itself when an animated tile it shows changed frame.
  if (animatedTiles)
    for (auto& v : animatedTiles->items)
      if (auto tile = v.as<models::scene::Tile>()) tile->update(step);

  if (leave && leave->isActive())
    leave->update(step);
  else if (enter && enter->isActive())
    enter->update(step);

  if (layers)
    for (auto& [id, value] : *layers)
      if (auto layer = value.as<models::scene::layers::RegularLayer>()) layer->updatePosition(cameraX, cameraY, step);

  if (!NO_PHYSICS && DEBUG_DRAW && debugLayer) {
    debugLayer->setX(cameraX);
    debugLayer->setY(cameraY);
  }

  if (isShaking) {
    shakeTimer -= STEP_SIZE;
    if (shakeTimer > 0) {
      double w = screenWidth, h = screenHeight;
      master->setX((-shakeIntensity * w + rt::Random::next() * 2 * shakeIntensity * w) * SCALE);
      master->setY((-shakeIntensity * h + rt::Random::next() * 2 * shakeIntensity * h) * SCALE);
    } else {
      stopShakingScreen();
    }
  }
}

// Tasks run in list order. A body may add, finish or remove tasks, its own included.
// Removing a task before the current one shifts the rest down, so the task just run
// is looked for again by identity at or before its slot: the walk goes on right after
// it, and a finished task is removed itself (its first occurrence), never the task
// that moved into its slot.
void Engine::walkTasks() {
  auto list = tasks;
  if (!list) return;
  int32_t j = 0;
  while (j < list->length()) {
    rt::Value entry = list->get(j);
    auto task = entry.as<behavior::TimedTask>();
    bool finished = !task || task->done;
    if (!finished) {
      task->update(STEP_SIZE);
      finished = task->done;
    }
    int32_t at = std::min(j, list->length() - 1);
    while (at >= 0 && !list->items[static_cast<size_t>(at)].same(entry)) --at;
    if (finished) {
      list->removeSame(entry);
      if (at >= 0) j = at;
    } else if (at >= 0) {
      j = at + 1;
    }
  }
}

void Engine::updateActors(double step) {
  if (!allActors) return;
  const ActorWalk actors(allActors);

  // The on-screen area with its margins, in the actors' coordinates.
  const double left = -cameraX / SCALE, top = -cameraY / SCALE;
  const double minX = left - paddingLeft, minY = top - paddingTop;
  const double maxX = left + screenWidth + paddingRight, maxY = top + screenHeight + paddingBottom;
  // Each update reads the actor and a few small objects of it that lie apart in
  // memory. The walk asks for them a few actors ahead, in stages (the actor's fields,
  // then the objects they point to, then what its animation points to), so that the
  // memory fetches them while earlier actors are updated.
  constexpr size_t kFieldsAhead = 8, kLinkedAhead = 4, kAnimationAhead = 2;
  const size_t count = actors.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kFieldsAhead < count) actors[i + kFieldsAhead]->prefetchFields();
    if (i + kLinkedAhead < count) actors[i + kLinkedAhead]->prefetchLinked();
    if (i + kAnimationAhead < count)
      if (auto& anim = actors[i + kAnimationAhead]->currAnimation) anim->prefetchUpdate();
    Actor* a = actors[i];
    if (a->dead || a->recycled) continue;
    bool onScreen;
    if (a->physicsMode <= 0 && (!a->body || !a->body->IsEnabled())) {
      onScreen = false;
    } else {
      onScreen =
          a->colX + a->cacheWidth >= minX && a->colY + a->cacheHeight >= minY && a->colX < maxX && a->colY < maxY;
    }
    a->isOnScreenCache = onScreen;
    bool recycle = false;
    if (a->physicsMode == 0) {
      if (a->body) {
        if (a->killLeaveScreen && !onScreen)
          recycle = true;
        else if (a->body->IsEnabled() || a->alwaysSimulate || a->isHUD)
          a->innerUpdate(step, false);
      }
    } else if (a->physicsMode > 0) {
      if (a->killLeaveScreen && !onScreen)
        recycle = true;
      else if (onScreen || a->alwaysSimulate || a->isHUD)
        a->innerUpdate(step, false);
    }
    if (recycle) recycleActor(counted(a));
    if (a->dead && disableCollisionList) disableCollisionList->push(rt::Value(counted(a)));
  }
}

void Engine::pause() {
  if (isTransitioning()) return;
  paused = true;
  for (Actor* a : ActorWalk(allActors)) a->pause();
  if (whenPausedListeners) invokeListeners2(whenPausedListeners, true);
}

void Engine::unpause() {
  paused = false;
  for (Actor* a : ActorWalk(allActors)) a->unpause();
  if (whenPausedListeners) invokeListeners2(whenPausedListeners, false);
}

void Engine::drawPhysics() {
  auto drawer = debugDrawer.as<physics::B2DebugDraw>();
  if (!drawer || !world) return;
  drawer->clear();
  world->DebugDraw();
}

void Engine::onFocus(const platform::EventPtr&) { focusChanged(false); }

void Engine::onFocusLost(const platform::EventPtr&) { focusChanged(true); }

void Engine::focusChanged(bool lost) {
  if (!whenFocusChangedListeners) return;
  invokeListeners2(whenFocusChangedListeners, lost);
}

void Engine::onKeyDown(const platform::EventPtr& event) {
  auto e = std::dynamic_pointer_cast<platform::KeyboardEvent>(event);
  if (e && e->keyCode == 27) toggleFullscreen(true);
}

}  // namespace com::quentyl
