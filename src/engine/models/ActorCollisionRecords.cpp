// Actor: the collision records of simple collision. Each pair of actors that met has
// one record in each actor's table (simpleCollisions, keyed by a running number), the
// two views linked. A move marks every record of the mover and their linked views
// stale; a pair met again gets a fresh record in place of the old one. Once a step,
// the records not marked stale go to the collision listeners and the engine.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/utils/Utils.h"

namespace com::quentyl::models {

using actor::Collision;
using actor::CollisionPtr;

void Actor::clearCollidedList() {
  if (collidedList) collidedList->clear();
  listChecked = 0;
}

void Actor::clearCollisionInfoList() {
  if (collisionsCount <= 0 || !simpleCollisions) return;
  for (auto& [key, value] : *simpleCollisions)
    if (auto r = value.as<Collision>()) {
      r->remove = true;
      if (auto linked = r->linked()) linked->remove = true;
    }
}

int32_t Actor::alreadyCollided(const Actor* a, const Actor* b) {
  if (!simpleCollisions) return -1;
  for (auto& [key, value] : *simpleCollisions) {
    auto r = value.as<Collision>();
    if (!r) continue;
    const Actor* ra = r->actorA.get();
    const Actor* rb = r->actorB.get();
    if ((ra == a && rb == b) || (ra == b && rb == a)) return key;
  }
  return -1;
}

CollisionPtr Actor::addCollision(const CollisionPtr& r) {
  if (!r || !simpleCollisions) return r;
  const int32_t key = alreadyCollided(r->actorA.get(), r->actorB.get());
  if (key == -1) {
    simpleCollisions->set(collisionsCount, rt::Value(r));
    ++collisionsCount;
    return r;
  }
  auto old = simpleCollisions->get(key).as<Collision>();
  if (old) r->switchData(old->linked());
  r->remove = false;
  if (auto linked = r->linked()) linked->remove = false;
  if (old && old != r) Collision::recycle(old);
  simpleCollisions->set(key, rt::Value(r));
  return r;
}

CollisionPtr Actor::getAllCollisionInfo(double xDir, double yDir) {
  CollisionPtr result;
  while (collidedList && listChecked < collidedList->length()) {
    auto o = collidedList->get(listChecked).as<Actor>();
    ++listChecked;
    if (!o) continue;
    auto r = Collision::get();
    colMask = o->_mask;
    fillCollisionInfo(r, o, xDir, yDir);
    if (o->isRegion) {
      // A region only learns that the actor entered it; it makes no record.
      Collision::recycle(r);
      continue;
    }
    addCollision(r);
    if (!r->linked()) {
      auto mirror = Collision::get();
      r->switchData(mirror);
      o->addCollision(mirror);
    }
    if (r->solidCollision) result = r;
  }
  return result;
}

void Actor::fillCollisionInfo(const CollisionPtr& r, const std::shared_ptr<Actor>& o, double xDir, double yDir) {
  if (!r || !o) return;
  if (o->isRegion) {
    if (o->hasMethod("addActor")) o->call("addActor", self());
    return;
  }
  // An actor without a shape is tested through its HITBOX, on either side.
  const collision::MaskPtr mine = _mask ? _mask : HITBOX;
  if (!colMask) colMask = o->HITBOX;
  r->actorA = r->thisActor = self();
  r->actorB = r->otherActor = o;
  r->maskA = _mask;
  r->maskB = colMask;
  r->solidCollision = mine && colMask && mine->solid && colMask->solid;
  if (auto hit = mine ? mine->lastChecked() : nullptr) {
    r->groupA = hit->groupID;
    r->groupB = hit->lastColID;
  } else {
    r->groupA = groupID;
    r->groupB = o->groupID;
  }
  const std::string* response = Collision::responseFor(groupID, o->groupID);
  if (response) r->solidCollision = *response != "sensor";
  if (colMask) {
    r->useBounds = true;
    r->bounds = colMask->lastBounds;
  }
  const bool tile = o->ID == utils::Utils::INTEGER_MAX;
  if (xDir != 0) {
    r->thisFromLeft = tile ? xDir < 0 : colX > o->colX;
    r->thisFromRight = tile ? xDir > 0 : o->colX > colX;
    r->otherFromLeft = !r->thisFromLeft;
    r->otherFromRight = !r->thisFromRight;
    r->thisFromTop = r->thisFromBottom = r->otherFromTop = r->otherFromBottom = false;
  }
  if (yDir != 0) {
    r->thisFromTop = tile ? yDir < 0 : colY > o->colY;
    r->thisFromBottom = tile ? yDir > 0 : o->colY > colY;
    r->otherFromTop = !r->thisFromTop;
    r->otherFromBottom = !r->thisFromBottom;
    r->thisFromLeft = r->thisFromRight = r->otherFromLeft = r->otherFromRight = false;
  }
  r->thisCollidedWithActor = true;
  r->thisCollidedWithTile = tile;
  r->thisCollidedWithSensor = response ? *response == "sensor" : !(colMask && colMask->solid);
  r->thisCollidedWithTerrain = false;
  r->otherCollidedWithActor = true;
  r->otherCollidedWithTile = tile;
  r->otherCollidedWithSensor = !(mine && mine->solid);
  r->otherCollidedWithTerrain = false;
}

void Actor::handleCollisionsSimple() {
  if (collisionsCount <= 0 || !simpleCollisions) return;
  // By position, reading the table afresh: a listener may move an actor, which adds
  // records or replaces them.
  auto table = simpleCollisions;
  for (size_t i = 0; i < table->size(); ++i) {
    auto r = table->entries()[i].second.as<Collision>();
    if (!r || r->remove || !r->otherActor) continue;
    // A partner that was removed from the scene is no longer touched: its record would
    // otherwise be reported for as long as this actor stays where it is.
    if (r->otherActor->destroyed) {
      r->remove = true;
      continue;
    }
    lastCollided = r->otherActor;
    if (collisionListeners) Engine::invokeListeners2(collisionListeners, rt::Value(r));
    if (destroyed) return;
    if (engine) engine->handleCollision(self(), r);
    if (destroyed) return;
  }
}

}  // namespace com::quentyl::models
