// The scripting interface's actor statics: creating and recycling actors (directly and
// by name), the last created actor, actor types and groups by id and name, and the
// physics settings of the scene.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/Error.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using engine_testing::EngineHarness;
using engine_testing::sampleType;
using engine_testing::Traces;

namespace {

// Looks the static up by name on Script's class; a missing name fails the expectation but returns
// a null Value, so the test goes on.
rt::Value byName(const char* name, std::vector<rt::Value> args) {
  auto* m = Script::staticClass().staticMethod(name);
  EXPECT_TRUE(m) << name;
  return m ? m->invoke(rt::Args(args.data(), args.size())) : rt::Value();
}

}  // namespace

TEST(ScriptActors, RecycledCreationRevivesThePoolThenMakesNewOnes) {
  EngineHarness h;
  auto type = sampleType(9002);
  auto first = Script::createActor(type, 0, 0, 3);
  // The first actor goes back into the pool for its type.
  Script::recycleActor(first);
  // With a 1, the layer is looked up by name; the pooled actor is revived rather than a new one
  // made, and it lands on layer 0.
  auto revived = Script::createRecycledActorOnLayer(type, 30, 40, 1, "Floor");
  EXPECT_EQ(revived, first);
  EXPECT_EQ(revived->layerID, 0);
  EXPECT_EQ(Script::getLastCreatedActor(), revived);
  // With a 0, "3" is read as a layer id; the pool is now empty, so a new actor is made.
  auto fresh = Script::createRecycledActorOnLayer(type, 30, 40, 0, "3");
  EXPECT_NE(fresh, first);
  EXPECT_EQ(Script::getLastCreatedActor(), fresh);
  Traces traces;
  // An unknown layer name returns null, writes one trace, and leaves the last created actor as it
  // was.
  EXPECT_EQ(Script::createRecycledActorOnLayer(type, 0, 0, 1, "Nowhere"), nullptr);
  EXPECT_EQ(Script::getLastCreatedActor(), fresh);  // untouched
  EXPECT_EQ(traces.lines.size(), 1u);
  // Script::MIDDLE places the actor on the engine's middle layer.
  auto middle = Script::createRecycledActor(type, 0, 0, Script::MIDDLE);
  EXPECT_EQ(middle->layerID, h.engine->getMiddleLayer());
}

TEST(ScriptActors, CreatingByNameTruncatesThePlaceAndFallsBackOnAMissingLayer) {
  EngineHarness h;
  Traces traces;
  // 10.9 becomes 10 and -3.7 becomes -3: the place is truncated toward zero, not floored.
  auto made = byName("createActor", {rt::Value(sampleType(9001)), 10.9, -3.7, 42}).as<Actor>();
  ASSERT_TRUE(made);
  EXPECT_DOUBLE_EQ(made->getX(), 10);
  EXPECT_DOUBLE_EQ(made->getY(), -3);
  // Layer 42 does not exist, so the actor goes into the default group, with two traces.
  EXPECT_EQ(made->parent(), h.engine->defaultGroup.get());
  EXPECT_EQ(traces.count("Layer ID: 42 does not exist"), 1);
  EXPECT_EQ(traces.count("Putting actor inside default group"), 1);
  // Something other than an actor type counts as no type.
  EXPECT_TRUE(byName("createActor", {rt::Value("Lantern"), 0, 0, 3}).isNull());
  EXPECT_EQ(traces.count("Tried to create actor with null or invalid type."), 1);
  // This failed creation clears lastCreatedActor, although the actor made above had set it.
  EXPECT_TRUE(Script::lastCreatedActor.isNull());
}

TEST(ScriptActors, ActorsForTheNextSceneWaitForIt) {
  EngineHarness h;
  h.settle();
  auto before = Script::createActor(sampleType(9001), 0, 0, 3);
  // The queued actor does not change the last created actor before the switch.
  Script::createActorInNextScene(sampleType(9002), 5, 6, 3);
  EXPECT_EQ(Script::getLastCreatedActor(), before);
  h.engine->switchScene(9842);
  // After a frame, the scene switch completes and the queued actor is created; it then counts as
  // the last created actor.
  h.frameAfter(16);
  auto queued = Script::getLastCreatedActor();
  ASSERT_TRUE(queued);
  EXPECT_EQ(queued->typeID, 9002);
  // The created actor is registered under its ID.
  EXPECT_EQ(Script::getActor(queued->ID), queued);
}

TEST(ScriptActors, TypesAndGroupsByIdAndName) {
  EngineHarness h;
  EXPECT_EQ(Script::getActorTypeByName("Lantern"), sampleType(9001));
  // Type names are matched case-sensitively.
  EXPECT_EQ(Script::getActorTypeByName("lantern"), nullptr);
  EXPECT_EQ(Script::getActorType(9002), sampleType(9002));
  EXPECT_EQ(Script::getActorType(123456), nullptr);
  try {
    // Id 9011 belongs to a sprite, so the cast to an actor type throws.
    Script::getActorType(9011);  // a sprite
    ADD_FAILURE() << "no error";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Invalid Cast");
  }
  auto all = Script::getAllActorTypes();
  EXPECT_TRUE(all->contains(rt::Value(sampleType(9001))));
  EXPECT_EQ(Script::getGroupByName("Doors")->ID, 5);
  // Group names are matched case-sensitively too: "Doors" and "doors" are different groups.
  EXPECT_EQ(Script::getGroupByName("doors")->ID, 3);
  EXPECT_EQ(Script::getActorGroup(4)->name, "Items");
  EXPECT_EQ(Script::getActorGroup(77), nullptr);
  auto list = Script::getActorsOfType(sampleType(9001));
  // The list returned is the engine's own list for the type.
  EXPECT_EQ(list, h.engine->getActorsOfType(sampleType(9001)));  // the engine's own list
}

TEST(ScriptActors, GravityAndUnits) {
  EngineHarness h;
  ASSERT_TRUE(h.engine->world);
  Script::setGravity(1, 2);
  EXPECT_FLOAT_EQ(h.engine->world->GetGravity().y, 2);
  EXPECT_DOUBLE_EQ(Script::getGravity()->y, 2);
  // Without a world, gravity is kept in a shared object instead.
  h.engine->world = nullptr;  // a scene without physics
  Script::setGravity(0, 5);
  auto g = Script::getGravity();
  EXPECT_EQ(Script::getGravity(), g);  // the same shared object
  EXPECT_DOUBLE_EQ(g->x, 0);
  EXPECT_DOUBLE_EQ(g->y, 5);
  // A physics unit is 10 pixels, so 25 pixels become 2.5.
  EXPECT_DOUBLE_EQ(Script::toPhysicalUnits(25), 2.5);
  EXPECT_DOUBLE_EQ(Script::toPixelUnits(Script::toPhysicalUnits(37.5)), 37.5);

  // Engine::NO_PHYSICS is a static shared by all tests.
  Engine::NO_PHYSICS = true;
  auto a = Script::createActor(sampleType(9001), 0, 0, 3);
  // The continuous collision flag is set even without physics.
  Script::makeActorNotPassThroughTerrain(a);
  EXPECT_TRUE(a->continuousCollision);
}
