// Actor: the contacts of its body and the collision events made of them. The
// engine's contact listener files each touching contact under its key in the tables
// of the actors it joins (contacts, or regionContacts for a region's); once a step the
// actor's update turns its contacts into collision records (one per contact, kept
// while the contact lasts: the sides and kinds of its first step, the points of the
// current one) and hands them to its collision listeners and to the engine.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/CollisionPoint.h"
#include "engine/physics/ContactRef.h"
#include "engine/physics/PhysicsWorld.h"

namespace com::quentyl::models {

using actor::Collision;
using actor::CollisionPoint;
using physics::ContactRef;
using physics::ContactRefPtr;
using physics::PhysicsWorld;

namespace {

// One world manifold serves every point computation.
b2WorldManifold manifold;

// The contact's usable points (those with neither coordinate exactly 0), with the
// manifold's normal.
template <class F>
void forEachPoint(b2Contact& contact, F&& f) {
  const int32 count = contact.GetManifold()->pointCount;
  if (count <= 0) return;
  contact.GetWorldManifold(&manifold);
  const b2Vec2 n = manifold.normal;
  for (int32 i = 0; i < count; ++i) {
    const b2Vec2 p = manifold.points[i];
    if (p.x == 0.0f || p.y == 0.0f) continue;
    f(p, n);
  }
}

// The sides of the party whose body is `mine` touched through the normal (which
// points from fixture A towards fixture B).
void markSides(b2Body* mine, b2Body* bodyA, b2Body* bodyB, b2Vec2 n, bool& top, bool& left, bool& bottom, bool& right) {
  if (bodyA == mine) {
    bottom |= n.y > 0, top |= n.y < 0, left |= n.x<0, right |= n.x> 0;
  } else if (bodyB == mine) {
    bottom |= n.y<0, top |= n.y> 0, left |= n.x > 0, right |= n.x < 0;
  }
}

bool isActorLike(const Actor& a) {
  return a.groupID != GameModel::TERRAIN_ID && a.groupID != GameModel::REGION_ID && !a.isTerrainRegion;
}

}  // namespace

void Actor::addContact(const ContactRefPtr& contact) {
  if (!contact || !contacts) return;
  if (!contacts->exists(contact->key)) ++contactCount;
  contacts->set(contact->key, rt::Value(contact));
  if (collisions && collisions->exists(contact->key)) {
    collisions->remove(contact->key);
    --collisionsCount;
  }
}

void Actor::removeContact(const ContactRefPtr& contact) {
  if (!contact) return;
  if (collisions) {
    if (auto record = collisions->get(contact->key).as<Collision>()) {
      // The fixtures are about to go; the record (which a script may keep) no longer
      // names them, and is not delivered again.
      record->thisShape = record->otherShape = nullptr;
      collisions->remove(contact->key);
      --collisionsCount;
    }
  }
  if (contacts && contacts->exists(contact->key) && contacts->get(contact->key).identity() == contact.get()) {
    contacts->remove(contact->key);
    --contactCount;
  }
}

void Actor::addRegionContact(const ContactRefPtr& contact) {
  if (contact && regionContacts) regionContacts->set(contact->key, rt::Value(contact));
}

void Actor::removeRegionContact(const ContactRefPtr& contact) {
  if (contact && regionContacts && regionContacts->get(contact->key).identity() == contact.get())
    regionContacts->remove(contact->key);
}

void Actor::endContacts() {
  if (!body) return;
  auto& listener = PhysicsWorld::of(body)->contacts;
  std::vector<b2Contact*> touching;
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) touching.push_back(e->contact);
  for (b2Contact* c : touching) listener.endContact(c);
}

void Actor::handleCollisions() {
  if (!body || !contacts || !collisions) return;
  if (contactCount > 0) {
    for (auto& [key, value] : *contacts) {
      auto* ref = value.ptr<ContactRef>();
      b2Contact* contact = ref ? ref->contact : nullptr;
      if (!contact) continue;
      if (auto known = collisions->get(key).as<Collision>()) {
        known->points = std::make_shared<rt::List>();
        forEachPoint(*contact, [&](b2Vec2 p, b2Vec2 n) {
          known->points->push(rt::Value(std::make_shared<CollisionPoint>(p.x, p.y, n.x, n.y)));
        });
        continue;
      }
      b2Fixture* fa = contact->GetFixtureA();
      b2Fixture* fb = contact->GetFixtureB();
      Actor* a = PhysicsWorld::actorOf(fa);
      Actor* b = PhysicsWorld::actorOf(fb);
      Actor* other = a == this ? b : a;
      b2Fixture* otherShape = a == this ? fb : fa;
      b2Fixture* thisShape = a == this ? fa : fb;
      if (!other) continue;
      auto r = std::make_shared<Collision>();
      r->otherActor = other->self();
      r->otherShape = otherShape;
      r->thisActor = self();
      r->thisShape = thisShape;
      r->actorA = a ? a->self() : nullptr;
      r->actorB = b ? b->self() : nullptr;
      collisions->set(key, rt::Value(r));
      ++collisionsCount;
      b2Body* bodyA = fa->GetBody();
      b2Body* bodyB = fb->GetBody();
      forEachPoint(*contact, [&](b2Vec2 p, b2Vec2 n) {
        r->points->push(rt::Value(std::make_shared<CollisionPoint>(p.x, p.y, n.x, n.y)));
        markSides(body, bodyA, bodyB, n, r->thisFromTop, r->thisFromLeft, r->thisFromBottom, r->thisFromRight);
        markSides(other->body, bodyA, bodyB, n, r->otherFromTop, r->otherFromLeft, r->otherFromBottom,
                  r->otherFromRight);
        r->thisCollidedWithActor |= isActorLike(*other);
        r->thisCollidedWithTerrain |= other->isTerrainRegion;
        r->thisCollidedWithTile |= other->groupID == GameModel::TERRAIN_ID;
        r->otherCollidedWithActor |= isActorLike(*this);
        r->otherCollidedWithTerrain |= isTerrainRegion;
        r->otherCollidedWithTile |= groupID == GameModel::TERRAIN_ID;
        r->thisCollidedWithSensor |= otherShape->IsSensor();
        r->otherCollidedWithSensor |= thisShape->IsSensor();
      });
    }
  }
  if (collisionsCount <= 0) return;
  // The records as they are now: a listener may end contacts (removing an actor),
  // which takes records out of the table; a record whose contact ended is skipped.
  std::vector<std::shared_ptr<Collision>> records;
  records.reserve(collisions->size());
  for (auto& [key, value] : *collisions)
    if (auto r = value.as<Collision>()) records.push_back(std::move(r));
  for (auto& r : records) {
    if (!r->thisShape || !r->thisActor || !r->otherActor) continue;
    if (!r->thisActor->handlesCollisions || !r->otherActor->handlesCollisions) continue;
    lastCollided = r->otherActor;
    if (collisionListeners) Engine::invokeListeners2(collisionListeners, rt::Value(r));
    if (destroyed || !body) return;
    if (!r->thisShape) continue;
    if (engine) engine->handleCollision(self(), r);
    if (destroyed || !body) return;
  }
}

}  // namespace com::quentyl::models
