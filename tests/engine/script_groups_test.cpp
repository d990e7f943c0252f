// The group on one side of a collision (internalGetGroup): from the collision record
// without physics, from the fixture or its body's actor with physics.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "PhysicsScene.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/Group.h"

using com::quentyl::behavior::SceneScript;
using com::quentyl::models::actor::Collision;
using engine_testing::EngineHarness;
using engine_testing::Traces;

// With no physics, internalGetGroup takes the group from the collision record: groupA when the
// actor is actorA, and groupB when it is actorB.
TEST(ScriptGroups, WithoutPhysicsTheRecordNamesEachSidesGroup) {
  EngineHarness h({9861, false, 1});
  auto a = h.engine->createActorOfType(engine_testing::sampleType(9001), 10, 10, 3);
  auto b = h.engine->createActorOfType(engine_testing::sampleType(9001), 60, 10, 3);
  auto record = std::make_shared<Collision>();
  record->actorA = a;
  record->actorB = b;
  // The two sides get different groups even though both actors were created alike. So b's result,
  // 2, can only come from the record.
  record->groupA = 3;
  record->groupB = 2;
  SceneScript script;
  EXPECT_EQ(script.internalGetGroup(a, nullptr, rt::Value(record)), h.engine->getGroup(3));
  EXPECT_EQ(script.internalGetGroup(b, nullptr, rt::Value(record)), h.engine->getGroup(2));
  // Called by name, the null Value in the fixture position counts as no fixture. The result comes
  // back as a Value and is converted to the Group it holds.
  auto byName = script.call("internalGetGroup", rt::Value(a), rt::Value(), rt::Value(record));
  EXPECT_EQ(byName.as<com::quentyl::models::actor::Group>(), h.engine->getGroup(3));
}

TEST(ScriptGroups, WithPhysicsTheFixtureDecides) {
  engine_testing::PhysicsScene s;
  // One fixture of the statues' group, one that takes its body's group (the crates').
  auto a = s.body(
      {.group = engine_testing::kCrates, .shapes = {s.box(16, 16, false, engine_testing::kStatues), s.box(8, 8)}}, 100,
      100);
  ASSERT_EQ(engine_testing::PhysicsScene::fixtureCount(a), 2);
  ASSERT_TRUE(s.h.engine->getGroup(engine_testing::kStatues));
  ASSERT_TRUE(s.h.engine->getGroup(engine_testing::kCrates));
  SceneScript script;
  int statues = 0, crates = 0;
  // Walks every fixture of the body and asks for each one's group with no actor and no record. One
  // should report kStatues and the other kCrates.
  for (b2Fixture* f = a->body->GetFixtureList(); f; f = f->GetNext()) {
    auto group = script.internalGetGroup(nullptr, f, rt::Value());
    if (group == s.h.engine->getGroup(engine_testing::kStatues)) ++statues;
    if (group == s.h.engine->getGroup(engine_testing::kCrates)) ++crates;
  }
  EXPECT_EQ(statues, 1);
  EXPECT_EQ(crates, 1);
  Traces traces;
  // An actor with neither a fixture nor a record falls back to the actor's own group. It also logs
  // exactly one warning, which Traces captures.
  EXPECT_EQ(script.internalGetGroup(a, nullptr, rt::Value()), a->getGroup());
  EXPECT_EQ(traces.count("internalGetGroup - Warning - null shape passed in"), 1);
}
