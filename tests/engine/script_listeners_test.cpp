// Registering listener functions from scripts: where each goes, the refusal of a null
// actor or region, and how long a registration lasts (the registering actor's death or
// recycling, the target's recycling, the next scene).

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "runtime/Function.h"

using com::quentyl::Engine;
using com::quentyl::behavior::ActorScript;
using com::quentyl::behavior::Behavior;
using com::quentyl::behavior::SceneScript;
using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using engine_testing::EngineHarness;
using engine_testing::Traces;

namespace {

using ActorPtr = std::shared_ptr<Actor>;

ActorPtr lantern(EngineHarness& h) { return h.engine->createActorOfType(engine_testing::sampleType(9001), 50, 50, 3); }

// A script of the actor, owned by a behaviour of the class name given.
struct OwnedScript {
  OwnedScript(const ActorPtr& actor, const std::string& classname)
      : behavior(std::make_shared<Behavior>(rt::Value(), rt::Value(), 1, "Owner", classname, true, false,
                                            rt::makeStringMap(), "actor", false)),
        script(std::make_shared<ActorScript>(actor)) {
    script->wrapper = behavior;
  }
  std::shared_ptr<Behavior> behavior;
  std::shared_ptr<ActorScript> script;
};

rt::FunctionPtr nothing() {
  return rt::makeFunction([](rt::Args) { return rt::Value(); });
}

}  // namespace

// Every operation that takes an actor or a region refuses null with the trace naming
// the owning behaviour's class, and registers nothing.
TEST(ScriptListeners, ANullActorOrRegionIsRefusedWithATrace) {
  EngineHarness h;
  auto a = lantern(h);
  OwnedScript owned(a, "scripts.ActorEvents_527");
  Script& s = *owned.script;
  using Add = void (Script::*)(const Script::ActorPtr&, const rt::FunctionPtr&);
  const struct {
    Add add;
    const char* what;
  } cases[] = {
      {&Script::addWhenCreatedListener, "actor"},       {&Script::addWhenKilledListener, "actor"},
      {&Script::addActorPositionListener, "actor"},     {&Script::addMouseOverActorListener, "actor"},
      {&Script::addCollisionListener, "actor"},         {&Script::addActorEntersRegionListener, "region"},
      {&Script::addActorExitsRegionListener, "region"},
  };
  for (const auto& c : cases) {
    Traces traces;
    (s.*c.add)(nullptr, nothing());
    EXPECT_EQ(traces.count(std::string("Error in scripts.ActorEvents_527: Cannot add listener function to null ") +
                           c.what + "."),
              1)
        << c.what;
  }
  EXPECT_TRUE(a->allListenerReferences->empty());
  EXPECT_EQ(a->positionListenerCount, 0);
  EXPECT_EQ(a->collisionListenerCount, 0);
}

// When-updated and when-drawing fall back on a null actor: an actor's script to its own
// actor, a scene script to the engine.
TEST(ScriptListeners, UpdatedAndDrawingFallBackToTheOwner) {
  EngineHarness h;
  auto a = lantern(h);
  auto own = std::make_shared<ActorScript>(a);
  auto scene = std::make_shared<SceneScript>();
  const size_t engineUpdated = h.engine->whenUpdatedListeners->items.size();
  own->addWhenUpdatedListener(nullptr, nothing());
  own->addWhenDrawingListener(nullptr, nothing());
  EXPECT_EQ(a->whenUpdatedListeners->length(), 1);
  EXPECT_EQ(a->whenDrawingListeners->length(), 1);
  scene->addWhenUpdatedListener(nullptr, nothing());
  scene->addWhenDrawingListener(nullptr, nothing());
  EXPECT_EQ(h.engine->whenUpdatedListeners->items.size(), engineUpdated + 1);
  EXPECT_EQ(h.engine->whenDrawingListeners->length(), 1);
}

// An actor's script registers on another actor and on the engine; when its own actor
// dies, those functions leave the lists (every copy), and the other actor keeps the
// functions that others registered.
TEST(ScriptListeners, AnActorsRegistrationsEndWithItsDeath) {
  EngineHarness h;
  auto owner = lantern(h);
  auto other = lantern(h);
  auto own = std::make_shared<ActorScript>(owner);
  auto scene = std::make_shared<SceneScript>();
  int calls = 0;
  auto f = rt::makeFunction([&calls](rt::Args) {
    ++calls;
    return rt::Value();
  });
  own->addMouseOverActorListener(other, f);
  own->addMouseOverActorListener(other, f);  // twice: called twice
  own->addKeyStateListener("enter", f);
  own->addSceneCollisionListener(9001, 9002, f);
  scene->addMouseOverActorListener(other, nothing());
  Engine::invokeListeners2(other->mouseOverListeners, rt::Value(2));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(owner->collisionListenerCount, 1);

  owner->die();
  EXPECT_EQ(other->mouseOverListeners->length(), 1);
  EXPECT_TRUE(h.engine->whenKeyPressedListeners->get("enter").list()->empty());
  EXPECT_TRUE(h.engine->collisionListeners->get(9001).intMap()->get(9002).list()->empty());
}

// A scene script's mouse-over and when-created listeners on an actor that is recycled
// and reused: the reused actor has no mouse-over listener and no position listener
// count, but keeps its when-created listener.
TEST(ScriptListeners, RecyclingTheTargetDropsItsListenersButWhenCreated) {
  EngineHarness h;
  auto type = engine_testing::sampleType(9001);
  auto a = h.engine->getRecycledActorOfTypeOnLayer(type, 10, 10, 3);
  auto scene = std::make_shared<SceneScript>();
  scene->addMouseOverActorListener(a, nothing());
  scene->addActorPositionListener(a, nothing());
  scene->addWhenCreatedListener(a, nothing());
  scene->addCollisionListener(a, nothing());
  h.engine->recycleActor(a);
  auto again = h.engine->getRecycledActorOfTypeOnLayer(type, 10, 10, 3);
  ASSERT_EQ(again, a);
  EXPECT_TRUE(a->mouseOverListeners->empty());
  EXPECT_TRUE(a->collisionListeners->empty());
  EXPECT_EQ(a->positionListenerCount, 0);
  EXPECT_EQ(a->collisionListenerCount, 0);
  EXPECT_EQ(a->whenCreatedListeners->length(), 1);
}

// Keyed registrations: one list per key, made when missing; a scene collision
// registration makes the inner maps of both keys.
TEST(ScriptListeners, KeyedRegistrations) {
  EngineHarness h;
  auto scene = std::make_shared<SceneScript>();
  scene->addKeyStateListener("enter", nothing());
  scene->addKeyStateListener("enter", nothing());
  EXPECT_TRUE(h.engine->hasKeyPressedListeners);
  EXPECT_EQ(h.engine->whenKeyPressedListeners->size(), 1u);
  EXPECT_EQ(h.engine->whenKeyPressedListeners->get("enter").list()->length(), 2);

  scene->addSceneCollisionListener(3, 5, nothing());
  auto& table = *h.engine->collisionListeners;
  ASSERT_TRUE(table.get(5).intMap());
  EXPECT_TRUE(table.get(5).intMap()->empty());
  EXPECT_EQ(table.get(3).intMap()->get(5).list()->length(), 1);

  scene->addActorTypeGroupPositionListener(rt::Value(), nothing());
  EXPECT_EQ(h.engine->typeGroupPositionListeners->get(0).list()->length(), 1);
  auto type = engine_testing::sampleType(9001);
  scene->addWhenTypeGroupCreatedListener(rt::Value(type), nothing());
  EXPECT_EQ(h.engine->whenTypeGroupCreatedListeners->get(rt::Value(type)).list()->length(), 1);
  scene->addSoundListener(rt::Value(4), nothing());
  EXPECT_EQ(h.engine->soundListeners->get(rt::Value(4)).list()->length(), 1);

  const size_t swipes = h.engine->whenSwipedListeners->items.size();
  scene->addMultiTouchStartListener(nothing());
  scene->addMultiTouchMoveListener(nothing());
  scene->addMultiTouchEndListener(nothing());
  EXPECT_EQ(h.engine->whenSwipedListeners->items.size(), swipes);
  EXPECT_TRUE(h.engine->whenMTStartListeners->empty());
}

// A new scene starts with empty lists: nothing registered in the last one is called.
TEST(ScriptListeners, ASceneChangeDropsEveryRegistration) {
  EngineHarness h;
  h.settle();
  auto scene = std::make_shared<SceneScript>();
  int calls = 0;
  auto f = rt::makeFunction([&calls](rt::Args) {
    ++calls;
    return rt::Value();
  });
  scene->addWhenUpdatedListener(nullptr, f);
  scene->addKeyStateListener("enter", f);
  scene->addMousePressedListener(f);
  scene->addPauseListener(f);
  scene->addSceneCollisionListener(1, 2, f);
  h.engine->switchScene(9842);
  h.settle();
  const int before = calls;  // the old scene's steps ran during the leave transition
  h.frames(3, 10);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(h.engine->hasKeyPressedListeners);
  EXPECT_TRUE(h.engine->whenKeyPressedListeners->empty());
  EXPECT_TRUE(h.engine->collisionListeners->empty());
  EXPECT_TRUE(h.engine->whenMousePressedListeners->empty());
  EXPECT_TRUE(h.engine->whenPausedListeners->empty());
}
