// The engine's actor pool: recycling an actor (its listeners told, its state reset,
// its tasks and registrations dropped), reviving it as a new actor, the pool lists,
// removing pooled actors for good, and actors on layers that do not exist.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "engine/models/scene/Layer.h"

using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using com::quentyl::models::scene::Layer;
using engine_testing::addFixtureType;
using engine_testing::EngineHarness;
using engine_testing::sampleType;
using engine_testing::Traces;

namespace {

rt::Value counter(int& n) {
  return rt::Value(rt::fn([&n] { ++n; }));
}

}  // namespace

TEST(EngineActorPool, RecyclingTellsTheListenersAndParksTheActor) {
  EngineHarness h;
  auto& e = *h.engine;
  auto type = sampleType(9001);
  auto a = e.createActorOfType(type, 40, 60, 3);
  int own = 0, byType = 0, byGroup = 0, updates = 0;
  a->whenKilledListeners->push(counter(own));
  e.whenTypeGroupDiesListeners->set(rt::Value(type), rt::Value(rt::makeList(counter(byType))));
  e.whenTypeGroupDiesListeners->set(rt::Value(a->getGroup()), rt::Value(rt::makeList(counter(byGroup))));
  auto registered = rt::fn([&updates] { ++updates; });
  e.whenUpdatedListeners->push(rt::Value(registered));
  a->registerListener(e.whenUpdatedListeners, registered);
  a->xSpeed = 4;
  a->setActorValue("key", rt::Value(1));
  auto container = a->parent();

  e.recycleActor(a);
  EXPECT_EQ(own + byType + byGroup, 3);
  EXPECT_TRUE(a->recycled);
  EXPECT_FALSE(a->isAlive());
  EXPECT_EQ(e.getActor(a->ID), nullptr);
  EXPECT_TRUE(e.getActorsOfType(type)->contains(rt::Value(a)));
  EXPECT_TRUE(e.getRecycledActorsOfType(type)->contains(rt::Value(a)));
  EXPECT_FALSE(container->contains(a.get()));
  EXPECT_DOUBLE_EQ(a->colX, 1000000);
  EXPECT_FALSE(a->drawsImage());
  EXPECT_DOUBLE_EQ(a->xSpeed, 0);
  EXPECT_EQ(e.whenUpdatedListeners->length(), 0);
  EXPECT_EQ(a->whenKilledListeners->length(), 0);
  h.frames(3, 16);
  EXPECT_EQ(updates, 0);

  e.recycleActor(a);  // a second time: nothing
  e.recycleActor(nullptr);
  EXPECT_EQ(own, 1);
}

TEST(EngineActorPool, RecyclingFinishesAndDropsTheActorsTasksSideBySide) {
  EngineHarness h;
  auto a = h.engine->createActorOfType(sampleType(9001), 40, 60, 3);
  auto b = h.engine->createActorOfType(sampleType(9001), 40, 60, 3);
  int runs = 0;
  auto body = rt::fn([&runs] { ++runs; });
  auto first = Script::runPeriodically(10, body, a);
  auto second = Script::runPeriodically(10, body, a);
  auto kept = Script::runPeriodically(10, body, b);
  h.engine->recycleActor(a);
  ASSERT_EQ(h.engine->tasks->length(), 1);
  EXPECT_EQ(h.engine->tasks->get(0).as<com::quentyl::behavior::TimedTask>()->actor, b);
  // A script that holds a dropped task sees it finished.
  EXPECT_TRUE(first->done);
  EXPECT_TRUE(second->done);
  EXPECT_FALSE(kept->done);
}

// A script may still hold an actor the engine removed: recycling it does nothing, so
// the pool never hands a destroyed actor out again.
TEST(EngineActorPool, ARemovedActorIsNeverRecycledOrRevived) {
  EngineHarness h;
  auto type = sampleType(9001);
  auto gone = h.engine->createActorOfType(type, 40, 60, 3);
  gone->die();
  h.frameAfter(16);
  ASSERT_TRUE(gone->destroyed);
  Script::recycleActor(gone);
  EXPECT_FALSE(gone->recycled);
  auto fresh = Script::createRecycledActor(type, 10, 10, Script::FRONT);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, gone);
  EXPECT_FALSE(fresh->destroyed);
}

TEST(EngineActorPool, ARevivedActorIsANewActorAtTheExactPlace) {
  EngineHarness h;
  auto& e = *h.engine;
  auto type = sampleType(9001);
  auto a = e.createActorOfType(type, 40, 60, 3);
  int oldLife = 0;
  Script::runPeriodically(10, rt::fn([&oldLife] { ++oldLife; }), a);
  a->whenUpdatedListeners->push(counter(oldLife));
  a->moveBy(100, 0, 1.0);
  a->fadeTo(0, 1.0);
  a->setActorValue("key", rt::Value(1));
  a->setAnimation("Flicker");
  a->setCurrentFrame(2);
  h.frames(2, 16);
  e.recycleActor(a);
  int before = oldLife;

  int created = 0;
  e.whenTypeGroupCreatedListeners->set(rt::Value(type), rt::Value(rt::makeList(counter(created))));
  e.whenTypeGroupCreatedListeners->set(rt::Value(a->getGroup()), rt::Value(rt::makeList(counter(created))));
  auto revived = e.getRecycledActorOfTypeOnLayer(type, 10.5, 20.25, 0);
  ASSERT_EQ(revived, a);
  EXPECT_TRUE(a->isAlive());
  EXPECT_FALSE(a->recycled || a->dead || a->dying);
  EXPECT_DOUBLE_EQ(a->getX(false), 10.5);
  EXPECT_DOUBLE_EQ(a->getY(false), 20.25);
  EXPECT_EQ(a->layerID, 0);
  EXPECT_EQ(e.getActor(a->ID), a);
  EXPECT_TRUE(a->drawsImage());
  EXPECT_TRUE(a->getActorValue("key").isNull());
  EXPECT_EQ(a->getAnimation(), "Lit");
  EXPECT_EQ(a->getCurrentFrame(), 0);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(a->activePositionTweens, 0);
  double x = a->realX;
  h.frames(20, 16);
  EXPECT_EQ(oldLife, before);  // no task, listener or tween of the former life
  EXPECT_DOUBLE_EQ(a->realX, x);
  EXPECT_DOUBLE_EQ(a->alpha(), 1);

  // The pool held one pooled actor of the type: the next request makes a new one.
  int32_t pool = e.getRecycledActorsOfType(type)->length();
  auto fresh = e.getRecycledActorOfType(type, 0, 0, Script::BACK);
  EXPECT_NE(fresh, a);
  EXPECT_EQ(fresh->layerID, e.getBottomLayer());
  EXPECT_EQ(e.getRecycledActorsOfType(type)->length(), pool + 1);
}

// A mouse listener that recycles its actor and revives it (an inventory rebuilding its
// icons on a click) ends the walk of the old life's listeners: the new life's listener
// is not handed the click, and the revived actor starts away from the pointer.
TEST(EngineActorPool, AListenerThatRevivesItsActorDoesNotPassTheClickToTheNewLife) {
  EngineHarness h;
  auto& e = *h.engine;
  auto type = sampleType(9001);
  auto a = e.createActorOfType(type, 40, 60, 3);
  int newLife = 0, laterInOldLife = 0;
  std::shared_ptr<Actor> revived;
  a->mouseOverListeners->push(rt::Value(rt::fn([&] {
    e.recycleActor(a);
    revived = e.getRecycledActorOfType(type, 100, 100, Script::BACK);
    revived->mouseOverListeners->push(counter(newLife));
  })));
  a->mouseOverListeners->push(counter(laterInOldLife));
  a->mouseState = 5;
  com::quentyl::Engine::invokeListeners2(a->mouseOverListeners, rt::Value(5));
  ASSERT_EQ(revived, a);
  EXPECT_EQ(newLife, 0);
  EXPECT_EQ(laterInOldLife, 0);
  EXPECT_EQ(revived->mouseState, 0);
  EXPECT_EQ(revived->mouseOverListeners->length(), 1);
}

TEST(EngineActorPool, PoolListsAndRemovingPooledActors) {
  EngineHarness h;
  auto& e = *h.engine;
  EXPECT_EQ(e.getRecycledActorsOfType(addFixtureType({})), nullptr);  // none made in this scene
  auto type = sampleType(9001);
  auto live = e.createActorOfType(type, 0, 0, 3);
  auto pooled = e.createActorOfType(type, 0, 0, 3);
  e.recycleActor(pooled);
  size_t placed = e.getRecycledActorsOfType(type)->items.size();
  e.optimizePool();
  EXPECT_TRUE(pooled->destroyed);
  EXPECT_FALSE(live->destroyed);
  EXPECT_EQ(e.getRecycledActorsOfType(type)->items.size(), placed - 1);
  EXPECT_FALSE(e.getActorsOfType(type)->contains(rt::Value(pooled)));
  EXPECT_EQ(e.getGroupByName("No such group"), e.getGroup(3));
}

TEST(EngineActorPool, AnActorOnALayerThatDoesNotExistGoesToTheDefaultContainer) {
  EngineHarness h;
  Traces traces;
  auto a = h.engine->createActorOfType(sampleType(9001), 0, 0, 77);
  EXPECT_EQ(a->layerID, 77);
  EXPECT_EQ(a->parent(), h.engine->defaultGroup.get());
  EXPECT_EQ(traces.count("Layer ID: 77 does not exist"), 1);
  EXPECT_EQ(traces.count("Putting actor inside default group"), 1);
  h.engine->recycleActor(a);
  EXPECT_EQ(traces.count("Assuming default group"), 1);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(EngineActorPool, LeavingTheSceneDestroysLiveAndPooledActors) {
  EngineHarness h;
  h.settle();
  auto& e = *h.engine;
  auto live = e.createActorOfType(sampleType(9001), 0, 0, 3);
  auto pooled = e.createActorOfType(sampleType(9001), 0, 0, 3);
  e.recycleActor(pooled);
  auto anchored = e.createActorOfType(sampleType(9002), 0, 0, 3);
  anchored->anchorToScreen();
  e.switchScene(9842);
  h.frameAfter(16);
  EXPECT_TRUE(live->destroyed);
  EXPECT_TRUE(pooled->destroyed);
  EXPECT_TRUE(anchored->destroyed);
  EXPECT_EQ(anchored->parent(), nullptr);
  EXPECT_EQ(e.hudLayer->numChildren(), 0);
}
