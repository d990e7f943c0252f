/*
 * Keeps the table of touching contacts and their keys, and routes each begin and end to the actors
 * and regions involved; the helpers pick out region contacts and check whether an actor still
 * touches a region.
 */
#include "engine/physics/B2ContactListener.h"

#include <limits>

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/physics/PhysicsWorld.h"

namespace com::quentyl::physics {

using models::Actor;
using models::Region;

namespace {

// Regions and terrain regions are not ordinary, so a contact between two regions or with a terrain
// region is filed as a plain contact on both actors.
bool ordinary(const Actor* a) { return a && !a->isRegion && !a->isTerrainRegion; }

// The region of a contact between a region and an ordinary actor, and that actor.
bool regionPair(Actor* a, Actor* b, Region*& region, Actor*& other) {
  if (a && a->isRegion && ordinary(b)) {
    region = static_cast<Region*>(a);
    other = b;
    return true;
  }
  if (b && b->isRegion && ordinary(a)) {
    region = static_cast<Region*>(b);
    other = a;
    return true;
  }
  return false;
}

// Whether one of the actor's region contacts still joins it to the region.
bool stillTouches(const Actor& actor, const Region* region) {
  if (!actor.regionContacts) return false;
  for (auto& [key, value] : *actor.regionContacts) {
    auto* ref = value.ptr<ContactRef>();
    if (!ref || !ref->contact) continue;
    if (PhysicsWorld::actorOf(ref->contact->GetFixtureA()) == region ||
        PhysicsWorld::actorOf(ref->contact->GetFixtureB()) == region)
      return true;
  }
  return false;
}

}  // namespace

int32_t B2ContactListener::nextKey() {
  while (keysInUse_.count(counter_)) counter_ = counter_ == std::numeric_limits<int32_t>::max() ? 0 : counter_ + 1;
  const int32_t key = counter_;
  counter_ = counter_ == std::numeric_limits<int32_t>::max() ? 0 : counter_ + 1;
  return key;
}

ContactRefPtr B2ContactListener::find(b2Contact* contact) const {
  auto it = live_.find(contact);
  return it == live_.end() ? nullptr : it->second;
}

void B2ContactListener::forgetAll() {
  // Handles held elsewhere lose their pointer, so their holders see null rather than a contact the
  // world frees.
  for (auto& [contact, ref] : live_) ref->contact = nullptr;
  live_.clear();
  keysInUse_.clear();
}

void B2ContactListener::beginContact(b2Contact* contact) {
  // A contact already in the table is not begun twice; one whose fixtures lack an actor is never
  // tracked, so its end is ignored as well.
  if (!contact || live_.count(contact)) return;
  Actor* a = PhysicsWorld::actorOf(contact->GetFixtureA());
  Actor* b = PhysicsWorld::actorOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto ref = std::make_shared<ContactRef>(contact, nextKey());
  keysInUse_.insert(ref->key);
  live_.emplace(contact, ref);
  Region* region = nullptr;
  Actor* other = nullptr;
  if (regionPair(a, b, region, other)) {
    region->addActor(other->self());
    other->addRegionContact(ref);
    return;
  }
  a->addContact(ref);
  b->addContact(ref);
}

void B2ContactListener::endContact(b2Contact* contact) {
  auto it = live_.find(contact);
  if (it == live_.end()) return;
  ContactRefPtr ref = it->second;
  live_.erase(it);
  keysInUse_.erase(ref->key);
  Actor* a = PhysicsWorld::actorOf(contact->GetFixtureA());
  Actor* b = PhysicsWorld::actorOf(contact->GetFixtureB());
  Region* region = nullptr;
  Actor* other = nullptr;
  if (regionPair(a, b, region, other)) {
    // The handle leaves the actor before the region check, so stillTouches looks only at the
    // actor's other region contacts.
    other->removeRegionContact(ref);
    ref->contact = nullptr;
    if (other->recycled || !stillTouches(*other, region)) region->removeActor(other->self());
    return;
  }
  if (a) a->removeContact(ref);
  // Skips the second removal when both fixtures belong to the same actor.
  if (b && b != a) b->removeContact(ref);
  ref->contact = nullptr;
}

}  // namespace com::quentyl::physics
