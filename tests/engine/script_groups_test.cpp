// The group on one side of a collision (internalGetGroup): from the collision record
// without physics, from the fixture or its body's actor with physics.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/Group.h"

using com::quentyl::behavior::SceneScript;
using com::quentyl::models::actor::Collision;
using engine_testing::EngineHarness;
using engine_testing::Traces;

TEST(ScriptGroups, WithoutPhysicsTheRecordNamesEachSidesGroup) {
  EngineHarness h({61, false, 1});
  auto a = h.engine->createActorOfType(engine_testing::sampleType(9001), 10, 10, 3);
  auto b = h.engine->createActorOfType(engine_testing::sampleType(9001), 60, 10, 3);
  auto record = std::make_shared<Collision>();
  record->actorA = a;
  record->actorB = b;
  record->groupA = 3;
  record->groupB = 2;
  SceneScript script;
  EXPECT_EQ(script.internalGetGroup(a, nullptr, rt::Value(record)), h.engine->getGroup(3));
  EXPECT_EQ(script.internalGetGroup(b, nullptr, rt::Value(record)), h.engine->getGroup(2));
  auto byName = script.call("internalGetGroup", rt::Value(a), rt::Value(), rt::Value(record));
  EXPECT_EQ(byName.as<com::quentyl::models::actor::Group>(), h.engine->getGroup(3));
}

TEST(ScriptGroups, WithPhysicsTheFixtureDecides) {
  EngineHarness h;
  h.settle();
  auto a = h.engine->createActorOfType(engine_testing::sampleType(9001), 10, 10, 3);
  ASSERT_TRUE(a->body);
  b2Fixture* fixture = a->body->GetFixtureList();
  ASSERT_TRUE(fixture);
  SceneScript script;
  // The sample's fixtures take their body's group: the actor's.
  EXPECT_EQ(script.internalGetGroup(nullptr, fixture, rt::Value()), h.engine->getGroup(a->groupID));
  Traces traces;
  EXPECT_EQ(script.internalGetGroup(a, nullptr, rt::Value()), a->getGroup());
  EXPECT_EQ(traces.count("internalGetGroup - Warning - null shape passed in"), 1);
}
