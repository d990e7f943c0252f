// Collision events of Box2D contacts on the running engine: the pair listeners of
// types seen from each side once per step, the sides and points of a record, actors
// that handle no collisions, an actor removed in the middle of a contact, and the
// bookkeeping of contacts ended by hand and by Box2D.

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/CollisionPoint.h"
#include "engine/physics/ContactRef.h"
#include "runtime/TableEntries.h"

using namespace engine_testing;
using com::quentyl::models::Actor;
using com::quentyl::models::actor::Collision;
using com::quentyl::models::actor::CollisionPoint;

namespace {

// Registers a pair listener as scripts do and counts its calls per type of thisActor.
struct PairCalls {
  std::vector<int32_t> thisTypes;
  std::vector<int32_t> otherTypes;
};

void listenPair(com::quentyl::Engine& e, int32_t key1, int32_t key2, PairCalls& calls) {
  auto list = rt::listUnder(rt::intMapUnder(e.collisionListeners, key1), key2);
  list->push(rt::Value(rt::fn([&calls](const rt::Value& event) {
    auto c = event.as<Collision>();
    calls.thisTypes.push_back(c->thisActor->typeID);
    calls.otherTypes.push_back(c->otherActor->typeID);
  })));
}

}  // namespace

// Two touching actors of types 5 and 7: a listener for (5, 7) and one for (7, 5) each
// run once per step, the second with the record seen from the other side.
TEST(PhysicsEvents, TypePairListenersRunOncePerStepFromEachSide) {
  PhysicsScene s;
  auto a = s.body({.group = kCrates, .typeID = 5}, 100, 100);
  auto b = s.body({.group = kCrates, .typeID = 7}, 115, 100);  // overlapping by a pixel
  auto c = s.body({.group = kCrates, .typeID = 7}, 300, 100);  // alone
  PairCalls forward, reverse, same;
  listenPair(*s.h.engine, 5, 7, forward);
  listenPair(*s.h.engine, 7, 5, reverse);
  listenPair(*s.h.engine, 7, 7, same);
  s.steps(1);  // the contact begins
  const size_t start = forward.thisTypes.size();
  s.steps(4);
  ASSERT_GT(a->contactCount, 0);
  EXPECT_EQ(forward.thisTypes.size() - start, 4u);
  EXPECT_EQ(reverse.thisTypes.size(), forward.thisTypes.size());
  for (int32_t t : forward.thisTypes) EXPECT_EQ(t, 5);
  for (int32_t t : reverse.thisTypes) EXPECT_EQ(t, 7);
  for (int32_t t : reverse.otherTypes) EXPECT_EQ(t, 5);
  EXPECT_TRUE(same.thisTypes.empty()) << "c touches nobody";
  (void)c;
}

// X above Y, overlapping: X is touched on its bottom side and Y on its top side; each
// record holds the contact's points with the normal along y.
TEST(PhysicsEvents, RecordsTellTheSidesAndPoints) {
  PhysicsScene s;
  auto x = s.body({.group = kCrates}, 100, 100);
  auto y = s.body({.group = kCrates}, 100, 115);
  std::vector<std::shared_ptr<Collision>> ofX, ofY;
  x->collisionListeners->push(rt::Value(rt::fn([&ofX](const rt::Value& e) { ofX.push_back(e.as<Collision>()); })));
  y->collisionListeners->push(rt::Value(rt::fn([&ofY](const rt::Value& e) { ofY.push_back(e.as<Collision>()); })));
  x->collisionListenerCount = y->collisionListenerCount = 1;
  s.steps(2);
  ASSERT_FALSE(ofX.empty());
  ASSERT_FALSE(ofY.empty());
  auto rx = ofX.back(), ry = ofY.back();
  EXPECT_EQ(rx->thisActor, x);
  EXPECT_EQ(rx->otherActor, y);
  EXPECT_TRUE(rx->thisFromBottom && rx->otherFromTop);
  EXPECT_FALSE(rx->thisFromTop || rx->thisFromLeft || rx->thisFromRight);
  EXPECT_TRUE(ry->thisFromTop && ry->otherFromBottom);
  EXPECT_TRUE(rx->thisCollidedWithActor && !rx->thisCollidedWithTerrain && !rx->thisCollidedWithSensor);
  ASSERT_GT(rx->points->length(), 0);
  auto p = rx->points->get(0).as<CollisionPoint>();
  EXPECT_NEAR(std::fabs(p->normalY), 1, 1e-5);
  EXPECT_NEAR(p->normalX, 0, 1e-5);
  // The record stays while the contact lasts; its points are renewed every step.
  auto first = ofX.front();
  EXPECT_EQ(rx, first);
}

TEST(PhysicsEvents, ActorsThatHandleNoCollisionsHearNothing) {
  PhysicsScene s;
  auto a = s.body({.group = kCrates}, 100, 100);
  auto b = s.body({.group = kCrates}, 115, 100);
  int heard = 0;
  a->collisionListeners->push(rt::Value(rt::fn([&heard](const rt::Value&) { ++heard; })));
  a->collisionListenerCount = 1;
  b->handlesCollisions = false;
  s.steps(4);
  EXPECT_GT(a->contactCount, 0);
  EXPECT_EQ(heard, 0);
}

// A listener removes the other actor of the contact: no event names it afterwards, its
// partner's tables let go of the contact, and nothing crashes.
TEST(PhysicsEvents, AnActorRemovedInTheMiddleOfAContact) {
  PhysicsScene s;
  auto a = s.body({.group = kCrates, .typeID = 5}, 100, 100);
  auto b = s.body({.group = kCrates, .typeID = 7}, 115, 100);
  auto c = s.body({.group = kCrates, .typeID = 7}, 85, 100);  // a second contact of a
  std::vector<Actor*> heard;
  bool removed = false;
  a->collisionListeners->push(rt::Value(rt::fn([&](const rt::Value& e) {
    auto r = e.as<Collision>();
    heard.push_back(r->otherActor.get());
    if (!removed && r->otherActor == b) {
      removed = true;
      s.h.engine->removeActor(b);
    }
  })));
  a->collisionListenerCount = 1;
  PairCalls pair;
  listenPair(*s.h.engine, 5, 7, pair);
  s.steps(3);
  ASSERT_TRUE(removed);
  ASSERT_TRUE(b->destroyed);
  heard.clear();
  pair.otherTypes.clear();
  s.steps(3);
  for (Actor* other : heard) EXPECT_NE(other, b.get());
  EXPECT_EQ(heard.size(), 3u) << "the contact with c goes on";
  EXPECT_EQ(a->contactCount, 1);
  EXPECT_EQ(a->collisionsCount, 1);
  EXPECT_EQ(b->contactCount, 0);
}

// A contact ended by hand is not ended again by Box2D's own report, and a contact
// that never began touching is never ended.
TEST(PhysicsEvents, ContactsEndOnceWhicheverEndsThemFirst) {
  PhysicsScene s;
  auto a = s.body({.group = kCrates}, 100, 100);
  auto b = s.body({.group = kCrates}, 115, 100);
  auto far = s.body({.group = kCrates}, 300, 100);
  s.steps(2);
  ASSERT_EQ(a->contactCount, 1);
  auto& listener = s.h.engine->world->contacts;
  auto ref = a->contacts->entries().front().second.as<com::quentyl::physics::ContactRef>();
  ASSERT_TRUE(ref && ref->contact);
  b2Contact* contact = ref->contact;
  listener.endContact(contact);
  EXPECT_EQ(ref->contact, nullptr);
  EXPECT_EQ(a->contactCount, 0);
  EXPECT_EQ(b->contactCount, 0);
  listener.endContact(contact);  // again: nothing
  a->endContacts();              // and through the actor: nothing
  EXPECT_EQ(a->contactCount, 0);
  s.h.engine->removeActor(b);  // Box2D reports the end of the touching contact: nothing
  EXPECT_EQ(a->contactCount, 0);
  EXPECT_FALSE(listener.find(contact));
  (void)far;
}

// Keys are unique among the contacts that touch at the same time.
TEST(PhysicsEvents, ContactKeysAreUniqueWhileTouching) {
  PhysicsScene s;
  std::vector<PhysicsScene::ActorPtr> row;
  for (int i = 0; i < 8; ++i) row.push_back(s.body({.group = kCrates}, 100 + i * 15, 150));
  s.steps(2);
  std::set<int32_t> keys;
  size_t filed = 0;
  for (auto& a : row)
    for (auto& [key, value] : *a->contacts) {
      keys.insert(key);
      ++filed;
      EXPECT_EQ(value.as<com::quentyl::physics::ContactRef>()->key, key);
    }
  EXPECT_EQ(filed, 14u);  // seven contacts, each in two tables
  EXPECT_EQ(keys.size(), 7u);
}
