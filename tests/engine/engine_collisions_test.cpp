// The scene-wide collision listeners of pairs of actor types and groups: each pair of
// touching actors is dispatched once per step, forward with the event and in reverse
// with the event seen from the other side.

#include <gtest/gtest.h>

#include "SimpleCollisionScene.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/actor/Collision.h"
#include "runtime/Function.h"

using com::quentyl::behavior::SceneScript;
using com::quentyl::models::Actor;
using com::quentyl::models::actor::Collision;
using engine_testing::kItems;
using engine_testing::kPlayers;
using engine_testing::SimpleCollisionScene;

namespace {

using ActorPtr = std::shared_ptr<Actor>;
using CollisionPtr = std::shared_ptr<Collision>;
constexpr int32_t kOffset = Actor::GROUP_OFFSET;

// A pair at rest against each other: the mover (type 5, players) pushed against the
// wall (type 7, items), with a record each. The actor made first is updated first.
struct RestingPair {
  explicit RestingPair(bool moverFirst, int32_t wallType = 7) {
    s.h.engine->gravityX = s.h.engine->gravityY = 0;
    if (moverFirst) {
      mover = s.square(kPlayers, 100, 100, {.typeID = 5});
      wall = s.square(kItems, 118, 100, {.typeID = wallType});
    } else {
      wall = s.square(kItems, 118, 100, {.typeID = wallType});
      mover = s.square(kPlayers, 100, 100, {.typeID = 5});
    }
    mover->moveActorBy(3.5, 0, mover->groupsToCollideWith);
  }
  // Registers a scene listener for the pair of keys that records the events it gets.
  std::shared_ptr<std::vector<CollisionPtr>> listen(int32_t key1, int32_t key2) {
    auto events = std::make_shared<std::vector<CollisionPtr>>();
    script->addSceneCollisionListener(key1, key2, rt::fn([events](const CollisionPtr& e) { events->push_back(e); }));
    return events;
  }
  CollisionPtr recordOf(const ActorPtr& a) {
    for (auto& [key, value] : *a->simpleCollisions)
      if (auto r = value.as<Collision>()) return r;
    return nullptr;
  }

  SimpleCollisionScene s;
  std::shared_ptr<SceneScript> script = std::make_shared<SceneScript>();
  ActorPtr mover, wall;
};

}  // namespace

// Listeners for (5, 7) and (7, 5): each is called once per step, (5, 7) with the event
// whose own actor is of type 5 and (7, 5) with the switched record whose own actor is
// of type 7, whichever of the two actors is updated first.
TEST(EngineCollisions, EachOrderOfATypePairIsCalledOncePerStepFromItsOwnSide) {
  for (bool moverFirst : {true, false}) {
    SCOPED_TRACE(moverFirst ? "type 5 updated first" : "type 7 updated first");
    RestingPair p(moverFirst);
    auto forward = p.listen(5, 7);
    auto reverse = p.listen(7, 5);
    p.s.steps(3);
    ASSERT_EQ(forward->size(), 3u);
    ASSERT_EQ(reverse->size(), 3u);
    for (auto& e : *forward) {
      EXPECT_EQ(e->thisActor, p.mover);
      EXPECT_EQ(e->otherActor, p.wall);
      EXPECT_TRUE(e->thisFromRight);
    }
    for (auto& e : *reverse) {
      EXPECT_EQ(e->thisActor, p.wall);
      EXPECT_EQ(e->otherActor, p.mover);
      EXPECT_TRUE(e->thisFromLeft);
      EXPECT_TRUE(e->otherFromRight);
    }
  }
}

// Two actors of one type and a listener for (5, 5): once per step, with one of the two
// actors' own records, never a switched copy.
TEST(EngineCollisions, ASameTypePairIsCalledOncePerStepWithAnOwnRecord) {
  RestingPair p(true, 5);
  auto events = p.listen(5, 5);
  p.s.steps(3);
  ASSERT_EQ(events->size(), 3u);
  for (auto& e : *events) EXPECT_TRUE(e == p.recordOf(p.mover) || e == p.recordOf(p.wall));
}

// An event against terrain reaches no type listener in the actor's direction; the
// reverse type listener and the group listeners (by the groups the record carries
// while physics is off) still hear it.
TEST(EngineCollisions, TerrainSkipsTheForwardTypeListenersOnly) {
  RestingPair p(true);
  auto forward = p.listen(5, 7);
  auto reverse = p.listen(7, 5);
  auto groups = p.listen(kPlayers + kOffset, kItems + kOffset);
  auto e = std::make_shared<Collision>();
  e->thisActor = p.mover;
  e->otherActor = p.wall;
  e->groupA = kPlayers;
  e->groupB = kItems;
  e->otherCollidedWithTerrain = true;
  p.s.h.engine->handleCollision(p.mover, e);
  EXPECT_EQ(forward->size(), 0u);
  EXPECT_EQ(reverse->size(), 1u);
  ASSERT_EQ(groups->size(), 1u);
  EXPECT_EQ(groups->front(), e);

  // The pair is marked for the step: the partner's own record stops at the filter.
  auto back = std::make_shared<Collision>();
  e->switchData(back);
  p.s.h.engine->handleCollision(p.wall, back);
  EXPECT_EQ(reverse->size(), 1u);
  EXPECT_EQ(groups->size(), 1u);
}

// A listener that removes itself leaves its list empty, and the pair's entry goes at
// once; the inner map stays.
TEST(EngineCollisions, AnEmptiedListLeavesTheTable) {
  RestingPair p(true);
  int calls = 0;
  auto once = rt::makeFunction([&calls](rt::Args args) {
    ++calls;
    args.back().list()->remove(args.back().list()->get(0));
    return rt::Value();
  });
  p.script->addSceneCollisionListener(5, 7, once);
  p.s.steps(2);
  EXPECT_EQ(calls, 1);
  auto inner = p.s.h.engine->collisionListeners->get(5).intMap();
  ASSERT_TRUE(inner);
  EXPECT_FALSE(inner->exists(7));
}

// Dispatching in reverse keeps the link between the two actors' own records: when the
// pair separates, the partner stops reporting it too.
TEST(EngineCollisions, AReverseDispatchKeepsThePairsRecordsLinked) {
  RestingPair p(true);
  auto reverse = p.listen(7, 5);
  auto wallHeard = std::make_shared<int>(0);
  p.script->addCollisionListener(p.wall, rt::fn([wallHeard](const CollisionPtr&) { ++*wallHeard; }));
  p.s.steps(2);
  EXPECT_EQ(*wallHeard, 2);
  EXPECT_EQ(reverse->size(), 2u);
  EXPECT_EQ(p.recordOf(p.mover)->linked(), p.recordOf(p.wall));

  p.mover->moveActorBy(0, 40, p.mover->groupsToCollideWith);
  p.s.steps(2);
  EXPECT_EQ(*wallHeard, 2);
  EXPECT_EQ(reverse->size(), 2u);
}
