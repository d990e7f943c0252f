// Starting on the first scene, switching scenes through transitions, and a teardown
// that leaves nothing of the old scene behind.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/layers/RegularLayer.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;
using namespace com::quentyl::graphics::transitions;

namespace {

// Looks up an actor type among the game's resources by its ID.
std::shared_ptr<com::quentyl::models::actor::ActorType> type(int32_t id) {
  return com::quentyl::Data::get()->resources->get(id).as<com::quentyl::models::actor::ActorType>();
}

// What a scene looks like to the engine, for comparing two entries of the same scene.
std::string signature(Engine& e) {
  // Builds the string from the layer names with their load orders in drawing order, the actor IDs,
  // the counts of tasks, listeners and behaviours, the interactive layers, the camera and the
  // transition layer's children.
  std::string s = "scene " + std::to_string(e.scene->ID) + "; master";
  for (auto& child : e.master->children()) {
    auto layer = std::dynamic_pointer_cast<com::quentyl::models::scene::layers::RegularLayer>(child);
    s += " " + (layer ? layer->layerName + "@" + std::to_string(layer->order) : std::string("?"));
  }
  s += "; actors";
  for (auto& [id, v] : *e.allActors) s += " " + std::to_string(id);
  s += "; tasks " + std::to_string(e.tasks->length());
  s += "; updated " + std::to_string(e.whenUpdatedListeners->length());
  s += "; behaviours " + std::to_string(e.behaviors->behaviors->length());
  s += "; top " + std::to_string(e.getTopLayer()) + " middle " + std::to_string(e.getMiddleLayer()) + " bottom " +
       std::to_string(e.getBottomLayer());
  s += "; camera " + std::to_string(Engine::cameraX) + "," + std::to_string(Engine::cameraY);
  s += "; transition children " + std::to_string(e.transitionLayer->numChildren());
  return s;
}

}  // namespace

TEST(EngineScenes, StartsOnTheFirstSceneUnderAHalfSecondBlackFadeIn) {
  EngineHarness h;
  auto& e = *h.engine;
  ASSERT_TRUE(e.scene);
  EXPECT_EQ(e.scene->ID, 9861);
  // These are half of a 480 by 270 screen.
  EXPECT_EQ(Engine::screenWidthHalf, 240);
  EXPECT_EQ(Engine::screenHeightHalf, 135);
  // The root holds its six layers in this fixed order.
  std::vector<platform::DisplayObjectPtr> expected = {e.colorLayer,      e.master,     e.hudLayer,
                                                      e.transitionLayer, e.debugLayer, e.shaderLayer};
  EXPECT_EQ(e.root->children(), expected);

  auto fade = std::dynamic_pointer_cast<FadeInTransition>(e.enter);
  ASSERT_TRUE(fade);
  EXPECT_DOUBLE_EQ(fade->duration, 0.5);
  EXPECT_EQ(static_cast<uint32_t>(fade->color), 0xFF000000u);
  EXPECT_TRUE(e.isTransitioning());
  EXPECT_FALSE(e.isTransitioningOut());
  ASSERT_EQ(e.transitionLayer->numChildren(), 1);
  auto rect = e.transitionLayer->getChildAt(0);
  // The fade's rectangle starts fully opaque.
  EXPECT_DOUBLE_EQ(rect->alpha(), 1);

  h.frames(25, 10);
  // At 250 ms into a 500 ms fade, the rectangle is about half faded.
  EXPECT_NEAR(rect->alpha(), 0.5, 0.03);
  h.frames(26, 10);  // the tween ends; the next frame retires the transition
  EXPECT_EQ(e.enter, nullptr);
  EXPECT_FALSE(e.isTransitioning());
  EXPECT_EQ(e.transitionLayer->numChildren(), 0);
}

TEST(EngineScenes, ASwitchWithoutTransitionsHappensAtTheNextFrame) {
  EngineHarness h;
  h.settle();
  Traces traces;
  Script::switchScene(9842);
  EXPECT_EQ(traces.count("Switching to scene 9842"), 1);
  // The switch is only queued, and the old scene stays until the next frame.
  EXPECT_EQ(h.engine->scene->ID, 9861);
  h.frameAfter(16);
  EXPECT_EQ(h.engine->scene->ID, 9842);
  // The plain enter transition never becomes active, so the scene is not transitioning.
  EXPECT_FALSE(h.engine->isTransitioning());
}

// A click whose press and release arrive just before the frame that enters the next
// scene reaches no step of either scene (the release is not held back into the new
// one), and the button is up there.
TEST(EngineScenes, AClickArrivingAtTheSwitchReachesNoScene) {
  using com::quentyl::Input;
  EngineHarness h;
  h.settle();
  Script::switchScene(9842);
  // The value -77 shows that no step wrote a press or release position.
  Script::mpx = Script::mrx = -77;
  Input::onMouseDown(nullptr);
  Input::onMouseUp(nullptr);
  h.frameAfter(16);
  ASSERT_EQ(h.engine->scene->ID, 9842);
  // A second frame gives the new scene a step that could have seen the click.
  h.frameAfter(16);
  EXPECT_EQ(Script::mpx, -77) << "no step saw the press";
  EXPECT_EQ(Script::mrx, -77) << "no step saw the release";
  EXPECT_FALSE(Input::mouseDown);
  EXPECT_TRUE(Input::mouseUp);
}

TEST(EngineScenes, ASwitchDuringATransitionIsIgnored) {
  EngineHarness h;
  Traces traces;
  h.engine->switchScene(9842);  // the start's fade-in still runs
  EXPECT_EQ(traces.count("Switching to scene ", true), 0);
  h.settle();
  h.engine->switchScene(9842, Script::createFadeOut(1.0), Script::createFadeIn(1.0));
  // This is 100 ms into the one-second fade-out, so the next switch is refused.
  h.frameAfter(100);
  h.engine->switchScene(15);
  EXPECT_EQ(traces.count("Switching to scene ", true), 1);
  // The refused switch leaves the target at 9842, and only the earlier switch was traced.
  EXPECT_EQ(h.engine->sceneToEnter, 9842);
  h.settle();
  EXPECT_EQ(h.engine->scene->ID, 9842);
}

TEST(EngineScenes, AnUnknownSceneFallsBackToTheDefaultScene) {
  EngineHarness h;
  h.settle();
  for (int32_t id : {12345, -1}) {
    // Each round starts from 9842, so the unknown ID is a real switch away from that scene.
    h.engine->switchScene(9842);
    h.frameAfter(16);
    ASSERT_EQ(h.engine->scene->ID, 9842);
    h.engine->switchScene(id);
    h.frameAfter(16);
    // Both an ID with no scene and -1 lead to the game's default scene.
    EXPECT_EQ(h.engine->scene->ID, com::quentyl::models::GameModel::get()->defaultSceneID) << id;
  }
}

TEST(EngineScenes, TeardownLeavesNothingOfTheOldScene) {
  EngineHarness h;
  h.settle();
  auto& e = *h.engine;
  int calls = 0;
  auto listener = rt::Value(rt::makeFunction([&calls](rt::Args) {
    ++calls;
    return rt::Value();
  }));
  // One counting listener goes into each of six listener lists, along with a key list, a periodic
  // task and an extra actor, so anything of these that survives the teardown would raise calls.
  for (auto list : {e.whenUpdatedListeners, e.whenDrawingListeners, e.whenMousePressedListeners, e.whenPausedListeners,
                    e.whenFocusChangedListeners, e.whenMouseMovedListeners})
    list->push(listener);
  e.whenKeyPressedListeners->set("up", rt::Value(rt::makeList(listener)));
  e.hasKeyPressedListeners = true;
  Script::runPeriodically(10, rt::fn([&calls] { ++calls; }));
  auto extra = e.createActorOfType(type(9001), 50, 50, e.getTopLayer());
  Script::lastCreatedActor = rt::Value(extra);
  e.setOffscreenTolerance(5, 10, 15, 20);
  // A scale of 4 and a scene width of 960 pixels let the camera move away from 0, and then the
  // scale is restored.
  Engine::SCALE = 4;
  Engine::sceneWidth = 960;
  e.moveCamera(480, 135);
  Engine::SCALE = 1;
  // Without a moved camera, the reset to 0 checked below would prove nothing.
  ASSERT_NE(Engine::cameraX, 0);
  auto oldCamera = e.camera;
  auto oldBehaviors = e.behaviors;

  e.switchScene(9842);
  h.frameAfter(16);
  int before = calls;
  h.frames(3, 10);
  EXPECT_EQ(calls, before);  // nothing of scene 9861 is called any more
  for (auto list : {e.whenUpdatedListeners, e.whenDrawingListeners, e.whenMousePressedListeners, e.whenPausedListeners,
                    e.whenFocusChangedListeners, e.whenMouseMovedListeners})
    EXPECT_EQ(list->length(), 0);
  // The key listeners are emptied, and the flag saying that they exist is cleared.
  EXPECT_TRUE(e.whenKeyPressedListeners->empty());
  EXPECT_FALSE(e.hasKeyPressedListeners);
  EXPECT_EQ(e.tasks->length(), 0);
  EXPECT_TRUE(extra->destroyed);
  EXPECT_FALSE(e.allActors->exists(extra->ID));
  EXPECT_EQ(e.allActors->size(), 3u);  // the placed actors of scene 9842
  EXPECT_EQ(e.nextID, 12);
  // The last created actor is forgotten, since it belonged to the old scene.
  EXPECT_TRUE(Script::lastCreatedActor.isNull());
  EXPECT_NE(e.camera, oldCamera);
  // The old camera is destroyed and a new one is made, while the padding and the camera position
  // go back to 0.
  EXPECT_TRUE(oldCamera->destroyed);
  EXPECT_EQ(Engine::cameraX, 0);
  EXPECT_EQ(Engine::paddingLeft + Engine::paddingTop + Engine::paddingRight + Engine::paddingBottom, 0);
  // The old behaviour manager's list is dropped, and a new manager takes over.
  EXPECT_EQ(oldBehaviors->behaviors, nullptr);
  EXPECT_NE(e.behaviors, oldBehaviors);
  // The old scene model no longer holds its layers.
  EXPECT_EQ(com::quentyl::models::GameModel::get()->scenes.at(9861)->layers, nullptr);
  for (auto& child : e.master->children()) {
    auto layer = std::dynamic_pointer_cast<com::quentyl::models::scene::layers::RegularLayer>(child);
    ASSERT_TRUE(layer);
    // Each child of master is a regular layer registered in e.layers under its own ID.
    EXPECT_EQ(e.layers->get(layer->ID).object(), layer);
  }
}

TEST(EngineScenes, TheSameSceneEnteredTwiceLooksTheSame) {
  EngineHarness h;
  h.settle();
  std::string first = signature(*h.engine);
  h.engine->switchScene(9842);
  h.frameAfter(16);
  h.engine->switchScene(9861);
  h.frameAfter(16);
  // Leaving scene 9861 and entering it again rebuilds it to the same signature it had after the
  // start.
  EXPECT_EQ(signature(*h.engine), first);
}

TEST(EngineScenes, QueuedActorsAreMadeInTheNextScene) {
  EngineHarness h;
  h.settle();
  h.engine->createActorInNextScene(type(9002), 40, 60, 3);
  h.engine->createActorInNextScene(type(9001), 70, 80, 3);
  h.engine->switchScene(9842);
  h.frameAfter(16);
  // The later of the two queued actors is made last, so it is the last created actor.
  auto last = Script::lastCreatedActor.as<com::quentyl::models::Actor>();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->typeID, 9001);
  EXPECT_DOUBLE_EQ(last->getX(), 70);
  // Scene 9842's three placed actors plus the two queued ones make five.
  EXPECT_EQ(h.engine->allActors->size(), 5u);
  // The queue is emptied once it has been used.
  EXPECT_EQ(h.engine->actorsToCreateInNextScene->length(), 0);
}

TEST(EngineScenes, AtlasesFollowTheSceneAndTheRequests) {
  EngineHarness h;
  h.settle();
  auto& e = *h.engine;
  EXPECT_TRUE(Script::atlasIsLoaded(1));  // scene 9861 names atlas 1
  Script::loadAtlas(2);
  Script::unloadAtlas(1);  // removal wins over the scene's own list
  // A load request does not act at once; it waits for the next scene.
  EXPECT_FALSE(Script::atlasIsLoaded(2));
  e.switchScene(9842);
  h.frameAfter(16);
  EXPECT_TRUE(Script::atlasIsLoaded(2));
  // Entering 9842 loads the requested atlas 2 and unloads atlas 1.
  EXPECT_FALSE(Script::atlasIsLoaded(1));
  EXPECT_TRUE(Script::atlasIsLoaded(0));  // for all scenes

  e.switchScene(9861);
  h.frameAfter(16);
  EXPECT_TRUE(Script::atlasIsLoaded(1));
  EXPECT_FALSE(Script::atlasIsLoaded(2));  // neither named nor requested any more

  Script::loadAtlas(2);
  e.switchScene(15);  // a scene that keeps what is loaded
  h.frameAfter(16);
  EXPECT_TRUE(Script::atlasIsLoaded(1));
  // Scene 15 keeps atlas 1 and loads the requested atlas 2.
  EXPECT_TRUE(Script::atlasIsLoaded(2));
}
