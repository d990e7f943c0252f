// An actor's end and its pauses: dying (its own, its type's and its group's death
// listeners, and the registrations of its scripts taken back), removal by the engine
// at the end of the frame, destroying (once), pausing, and the registration record.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/tween/Tweener.h"
#include "runtime/Error.h"

using com::quentyl::models::Actor;
using engine_testing::addFixtureType;
using engine_testing::EngineHarness;
using engine_testing::sampleType;
using engine_testing::TypeSpec;

namespace {

std::shared_ptr<Actor> lantern(EngineHarness& h) { return h.engine->createActorOfType(sampleType(9001), 50, 50, 3); }

rt::Value recorder(std::vector<std::string>& log, std::string name) {
  return rt::Value(rt::fn([&log, name] { log.push_back(name); }));
}

}  // namespace

TEST(ActorLifecycle, DyingCallsItsOwnThenItsTypesThenItsGroupsListeners) {
  EngineHarness h;
  auto a = lantern(h);
  std::vector<std::string> log;
  a->whenKilledListeners->push(recorder(log, "own"));
  h.engine->whenTypeGroupDiesListeners->set(rt::Value(a->getType()), rt::Value(rt::makeList(recorder(log, "type"))));
  h.engine->whenTypeGroupDiesListeners->set(rt::Value(a->getGroup()), rt::Value(rt::makeList(recorder(log, "group"))));
  a->die();
  EXPECT_EQ(log, (std::vector<std::string>{"own", "type", "group"}));
  EXPECT_TRUE(a->isDying());
  EXPECT_FALSE(a->isAlive());
  a->die();  // twice: the listeners run twice
  EXPECT_EQ(log.size(), 6u);
}

TEST(ActorLifecycle, AListenerThatRemovesItselfDoesNotHideTheNextOne) {
  EngineHarness h;
  auto a = lantern(h);
  std::vector<std::string> log;
  auto list = a->whenKilledListeners;
  auto self = std::make_shared<rt::Value>();
  *self = rt::Value(rt::fn([&log, list, self] {
    log.push_back("first");
    list->remove(*self);
  }));
  list->push(*self);
  list->push(recorder(log, "second"));
  a->die();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  *self = rt::Value();
}

TEST(ActorLifecycle, DyingTakesBackEveryRegistrationOfItsScriptsAndNothingElse) {
  EngineHarness h;
  auto a = lantern(h);
  auto& e = *h.engine;
  auto mine = rt::fn([] {});
  auto other1 = rt::Value(rt::fn([] {})), other2 = rt::Value(rt::fn([] {}));
  e.whenUpdatedListeners->push(other1);
  for (auto& list : {e.whenUpdatedListeners, e.whenDrawingListeners}) {
    list->push(rt::Value(mine));
    a->registerListener(list, mine);
  }
  e.whenUpdatedListeners->push(rt::Value(mine));  // the same function twice into one list
  a->registerListener(e.whenUpdatedListeners, mine);
  e.whenUpdatedListeners->push(other2);
  ASSERT_EQ(a->allListenerReferences->length(), 2);
  a->die();
  ASSERT_EQ(e.whenUpdatedListeners->length(), 2);
  EXPECT_TRUE(e.whenUpdatedListeners->get(0).same(other1));
  EXPECT_TRUE(e.whenUpdatedListeners->get(1).same(other2));
  EXPECT_EQ(e.whenDrawingListeners->length(), 0);
  EXPECT_EQ(a->allListenerReferences->length(), 0);
  a->die();  // the second time there is nothing left to take back
  EXPECT_EQ(e.whenUpdatedListeners->length(), 2);
}

TEST(ActorLifecycle, AfterResetTheRecordStartsAgainAtIndexZero) {
  EngineHarness h;
  auto a = lantern(h);
  auto list1 = std::make_shared<rt::List>(), list2 = std::make_shared<rt::List>();
  a->registerListener(list1, rt::fn([] {}));
  a->registerListener(list2, rt::fn([] {}));
  a->whenUpdatedListeners->push(rt::Value(rt::fn([] {})));
  a->whenCreatedListeners->push(rt::Value(rt::fn([] {})));
  a->positionListenerCount = 2;
  a->resetListeners();
  EXPECT_EQ(a->allListenerReferences->length(), 0);
  EXPECT_EQ(a->whenUpdatedListeners->length(), 0);
  EXPECT_EQ(a->whenCreatedListeners->length(), 1);  // kept
  EXPECT_EQ(a->positionListenerCount, 0);
  auto f = rt::fn([] {});
  a->registerListener(list2, f);
  EXPECT_TRUE(a->allListenerReferences->get(0).same(rt::Value(list2)));
  EXPECT_EQ(a->allListeners->get(0).list()->length(), 1);
}

TEST(ActorLifecycle, TheEngineRemovesDyingActorsAtTheEndOfTheFrame) {
  EngineHarness h;
  auto a = lantern(h);
  auto group = a->getGroup();
  ASSERT_TRUE(group->list->contains(rt::Value(a)));
  auto layer = a->parent();
  a->die();
  EXPECT_EQ(h.engine->getActor(a->ID), a);  // still there during the frame
  h.frameAfter(16);
  EXPECT_TRUE(a->destroyed);
  EXPECT_EQ(h.engine->getActor(a->ID), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_FALSE(layer->contains(a.get()));
  EXPECT_FALSE(group->list->contains(rt::Value(a)));  // groups drop removed actors
  EXPECT_FALSE(h.engine->getActorsOfType(sampleType(9001))->contains(rt::Value(a)));
  EXPECT_EQ(a->registry, nullptr);
  EXPECT_EQ(a->currAnimation, nullptr);
  EXPECT_EQ(a->getActorValue("x").kind(), rt::Kind::Null);
  EXPECT_TRUE(a->hasActorValue("x").isNull());
  a->destroy();  // twice is harmless
  EXPECT_TRUE(a->say("Placeholder_Behaviour", "anything", nullptr).isNull());
}

TEST(ActorLifecycle, APausableActorHoldsItsTweensAndSkipsItsUpdates) {
  EngineHarness h;
  h.settle();           // no pausing under the scene's fade-in
  auto a = lantern(h);  // the sample types are pausable
  auto fixed = addFixtureType([] {
    TypeSpec s;
    s.pausable = false;
    return s;
  }());
  auto b = h.engine->createActorOfType(fixed, 50, 50, 3);
  a->fadeTo(0, 1.0);
  b->fadeTo(0, 1.0);
  h.engine->pause();
  EXPECT_TRUE(a->isPaused());
  EXPECT_FALSE(b->isPaused());
  a->xSpeed = 10;
  double x = a->realX;
  h.frames(10, 50);
  EXPECT_DOUBLE_EQ(a->alpha(), 1);  // held
  EXPECT_DOUBLE_EQ(a->realX, x);    // no motion while paused
  EXPECT_LT(b->alpha(), 0.6);       // runs on
  h.engine->unpause();
  h.frames(4, 50);
  EXPECT_LT(a->alpha(), 1);
  EXPECT_GT(a->realX, x);
}

TEST(ActorLifecycle, ActorValuesStoredAsNullCountAsAbsent) {
  EngineHarness h;
  auto a = lantern(h);
  a->setActorValue("door", rt::Value(3));
  EXPECT_TRUE(a->hasActorValue("door").toBool());
  EXPECT_EQ(a->getActorValue("door").toInt(), 3);
  a->setActorValue("door", rt::Value());
  EXPECT_FALSE(a->hasActorValue("door").toBool());
  EXPECT_TRUE(a->getActorValue("door").isNull());
}

// The engine's end-of-frame removal does not depend on a body: an actor of physics
// mode 0 that has none still leaves when it dies.
TEST(ActorLifecycle, ADyingActorWithoutABodyIsRemovedToo) {
  EngineHarness h;
  TypeSpec spec;
  spec.physicsMode = 0;
  auto a = h.engine->createActorOfType(addFixtureType(spec), 50, 50, 3);
  ASSERT_TRUE(a);
  ASSERT_EQ(a->physicsMode, 0);
  h.engine->world->destroyBody(a->body);
  ASSERT_EQ(a->body, nullptr);
  a->die();
  h.frameAfter(16);
  EXPECT_TRUE(a->destroyed);
  EXPECT_EQ(h.engine->getActor(a->ID), nullptr);
  EXPECT_EQ(a->parent(), nullptr);
}

// A script may hold an actor after it is gone. Every operation of the actor, called
// by name on the destroyed actor, answers without crashing; its position reads give
// the last place it had, and a tween started on it runs out harmlessly.
TEST(ActorLifecycle, EveryOperationOfADestroyedActorIsHarmless) {
  struct Kind {
    const char* what;
    int32_t projectPhysics;  // 1 turns physics off
    int32_t actorPhysics;
  } kinds[] = {{"physics mode 0", 0, 0}, {"simple masks", 1, 1}, {"neither", 1, 2}};
  for (auto& k : kinds) {
    EngineHarness h({.physicsMode = k.projectPhysics});
    engine_testing::Traces quiet;
    TypeSpec spec;
    spec.physicsMode = k.actorPhysics;
    auto type = addFixtureType(spec);
    auto a = h.engine->createActorOfType(type, 40, 30, 3);
    auto other = h.engine->createActorOfType(type, 90, 30, 3);
    ASSERT_TRUE(a && other) << k.what;
    h.frameAfter(16);
    const double x = a->getX(), y = a->getY(), cx = a->getXCenter();
    h.engine->removeActor(a);
    ASSERT_TRUE(a->destroyed);
    EXPECT_DOUBLE_EQ(a->getX(), x) << k.what;
    EXPECT_DOUBLE_EQ(a->getY(), y) << k.what;
    EXPECT_DOUBLE_EQ(a->getXCenter(), cx) << k.what;

    const auto& cls = Actor::staticClass();
    auto call = [&cls, &a](const std::string& name, std::vector<rt::Value> args) {
      try {
        cls.method(name)->invoke(*a, rt::Args(args.data(), args.size()));
      } catch (const rt::Error&) {
        // A refused argument is an answer too; only a crash is not.
      }
    };
    const std::vector<std::vector<rt::Value>> argumentSets = {
        {},
        {rt::Value(1), rt::Value(2), rt::Value(3), rt::Value(4)},
        {rt::Value(other), rt::Value(5), rt::Value(6)},
    };
    for (const std::string& name : cls.methodNames())
      for (auto& args : argumentSets) call(name, args);
    // The operations that take a name (a text read as a number is not a number).
    for (const char* name : {"switchAnimation", "setAnimation", "getAnimation", "hasBehavior", "enableBehavior",
                             "disableBehavior", "isBehaviorEnabled", "getValue", "setValue", "say", "shout",
                             "setActorValue", "getActorValue", "hasActorValue", "setBlendMode"})
      call(name, {rt::Value("Idle"), rt::Value("x"), rt::Value(1)});
    a->moveTo(200, 100, 0.05, rt::Value());
    a->resetReal(10, 10);
    h.frames(10, 16);
    EXPECT_TRUE(other->isAlive()) << k.what;
  }
}

TEST(ActorLifecycle, AnUpdateThatRemovesLaterActorsAndAddsOneLeavesTheStepSound) {
  EngineHarness h;
  auto& e = *h.engine;
  auto first = lantern(h);
  const int32_t removedID = lantern(h)->ID, pooledID = lantern(h)->ID;
  std::weak_ptr<Actor> pooled = e.getActor(pooledID);
  std::vector<std::string> log;
  std::shared_ptr<Actor> added;
  first->whenUpdatedListeners->push(rt::Value(rt::fn([&] {
    log.push_back("first");
    if (added) return;
    e.removeActor(e.getActor(removedID));
    // Recycled, then dropped from the pool: nothing of the scene holds it any more.
    e.recycleActor(e.getActor(pooledID));
    e.optimizePool();
    added = lantern(h);
    added->whenUpdatedListeners->push(recorder(log, "added"));
  })));
  e.getActor(removedID)->whenUpdatedListeners->push(recorder(log, "removed"));
  e.getActor(pooledID)->whenUpdatedListeners->push(recorder(log, "pooled"));
  e.update(10);
  // Actors removed before their turn are not updated; one made during the step waits
  // for the next. The one dropped from the pool lives until the walk is over.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(pooled.expired());
  e.update(10);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
}
