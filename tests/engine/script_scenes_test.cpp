// Script statics of the scene, its layers and the view: finding layers by id or name,
// showing, hiding, fading and blending them, pointing the drawing interface at one,
// switching and reloading scenes, following an actor and shaking the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/TileLayer.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"
#include "runtime/Random.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::models::scene::Layer;
using engine_testing::EngineHarness;

namespace {
rt::Value callStatic(const char* name, std::vector<rt::Value> args) {
  return Script::staticClass().staticMethod(name)->invoke(rt::Args(args));
}
}  // namespace

// Scene 9861 holds the layers 0 "Floor", 1 "Label" (a background), 2 "Backdrop" (a
// background) and 3 "Front".
TEST(ScriptScenes, LayersAreFoundByIdOrByName) {
  EngineHarness h;
  auto front = Script::getLayer(0, "3");
  ASSERT_TRUE(front);
  EXPECT_EQ(front->layerName, "Front");
  EXPECT_EQ(front->ID, 3);
  EXPECT_EQ(Script::getLayer(1, "Front"), front);
  EXPECT_EQ(Script::getLayer(1, "3"), nullptr);
  EXPECT_EQ(Script::getLayer(0, "Front"), Script::getLayer(0, "0"));  // no number reads as 0
  EXPECT_EQ(callStatic("getLayer", {rt::Value(0), rt::Value(3)}).as<Layer>(), front);
}

TEST(ScriptScenes, TheRunningSceneAndSceneIds) {
  EngineHarness h({9810});
  EXPECT_EQ(Script::getCurrentScene(), 9810);
  EXPECT_EQ(Script::getCurrentSceneName(), "Tiled_Room");
  EXPECT_EQ(Script::getScene(), h.engine->scene);
  EXPECT_EQ(Script::getSceneWidth(), 960);
  EXPECT_EQ(Script::getSceneHeight(), 270);
  EXPECT_EQ(Script::getTileWidth(), 32);
  EXPECT_EQ(Script::getIDForScene("Intro_Screen1"), 61);
  EXPECT_EQ(Script::getIDForScene("intro_screen1"), 0);
  EXPECT_EQ(Script::getIDForScene("No such scene"), 0);
  EXPECT_DOUBLE_EQ(Script::getScreenXCenter(), 240);
  EXPECT_DOUBLE_EQ(Script::getScreenYCenter(), 135);
  EXPECT_EQ(Script::getCamera(), h.engine->camera);
}

TEST(ScriptScenes, ReloadingSwitchesToTheRunningScene) {
  EngineHarness h;
  h.settle();
  auto before = h.engine->allActors;
  Script::reloadCurrentScene(Script::createFadeOut(0.1), nullptr);
  EXPECT_TRUE(h.engine->isTransitioningOut());
  h.settle();
  EXPECT_EQ(h.engine->scene->ID, 9861);
  EXPECT_NE(h.engine->allActors, before);  // built anew
}

TEST(ScriptScenes, ShowHideAndFadeALayer) {
  EngineHarness h;
  auto front = Script::getLayer(0, "3");
  front->setAlpha(0.3);
  Script::hideTileLayer(0, "3");
  EXPECT_DOUBLE_EQ(front->alpha(), 0);
  Script::showTileLayer(1, "Front");
  EXPECT_DOUBLE_EQ(front->alpha(), 1);
  Script::hideTileLayer(1, "No layer");  // nothing to change

  Script::fadeTileLayerTo(0, "3", 0, 1);
  h.frames(50, 10);
  EXPECT_NEAR(front->alpha(), 0.5, 0.02);  // linear without an easing
  // A second fade replaces the first: from 0.5 to 1 in half a second.
  callStatic("fadeTileLayerTo", {rt::Value(0), rt::Value("3"), rt::Value(1.0), rt::Value(0.5), rt::Value()});
  EXPECT_EQ(platform::Tweener::shared().runningCount(*front), 1u);
  h.frames(25, 10);
  EXPECT_NEAR(front->alpha(), 0.75, 0.02);
  h.frames(30, 10);
  EXPECT_DOUBLE_EQ(front->alpha(), 1);
}

TEST(ScriptScenes, BlendModesOfTileLayers) {
  EngineHarness h;
  auto floor = std::dynamic_pointer_cast<Layer>(Script::getLayer(1, "Floor"));
  ASSERT_TRUE(floor);
  int drawn = floor->tiles->drawCount;
  Script::setBlendModeForLayer(1, "Floor", rt::Value("add"));
  EXPECT_EQ(floor->tiles->blendName, "ADD");
  EXPECT_EQ(floor->tiles->drawCount, drawn + 1);
  Script::setBlendModeForLayer(1, "Floor", rt::Value("MULTIPLY"));
  EXPECT_EQ(floor->tiles->blendName, "MULTIPLY");
  Script::setBlendModeForLayer(1, "Backdrop", rt::Value("add"));  // not a tile layer: nothing
}

TEST(ScriptScenes, TheDrawingInterfaceIsPointedAtALayer) {
  EngineHarness h;
  auto& g = *h.engine->g;
  auto front = std::dynamic_pointer_cast<Layer>(Script::getLayer(0, "3"));
  Script::setDrawingLayer(0, "3");
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr());
  EXPECT_EQ(g.canvas, front->bitmapOverlay);
  Script::setDrawingLayer(1, "No layer");  // stays where it was
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr());
  EXPECT_THROW(
      {
        try {
          Script::setDrawingLayer(1, "Backdrop");
        } catch (const rt::Error& e) {
          EXPECT_EQ(e.value().toString(), "Invalid Cast");
          throw;
        }
      },
      rt::Error);
  Script::transitionToLayer(Script::getLayer(1, "Backdrop"));  // another kind: ignored
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr());

  Script::setDrawingLayerToSceneLayer();
  EXPECT_EQ(g.graphics, h.engine->transitionLayer->graphicsPtr());
  EXPECT_EQ(g.canvas, h.engine->transitionBitmapLayer);

  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  auto actor = h.engine->createActorOfType(type, 10, 10, 3);
  Script::setDrawingLayerToActorLayer(actor);
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr());
  Script::setDrawingLayerToActorLayer(nullptr);
  EXPECT_EQ(g.graphics, front->overlay->graphicsPtr());
}

// Scene 9810 is two screens wide; the script moves an actor 4 pixels right per step and
// has the camera follow it: the view centres on the actor until the scene's far edge.
TEST(ScriptScenes, TheCameraFollowsAnActorStepByStep) {
  EngineHarness h({9810, false, 1});
  h.settle();
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  auto actor = h.engine->createActorOfType(type, 100, 100, 3);
  std::vector<double> views;
  h.engine->whenUpdatedListeners->push(rt::Value(rt::fn([&](double) {
    actor->setX(actor->getX() + 4);
    h.engine->cameraFollow(actor);
    views.push_back(Script::getScreenX());
  })));
  h.frames(200, 10);
  ASSERT_GE(views.size(), 190u);
  double centre = actor->getWidth() * 0.5;
  for (size_t i = 0; i < views.size(); ++i) {
    double x = 100 + 4.0 * static_cast<double>(i + 1);
    double want = std::min(std::max(x + centre - 240, 0.0), 480.0);
    ASSERT_NEAR(views[i], want, 1.0) << "step " << i;
  }
  EXPECT_DOUBLE_EQ(views.back(), 480);
  EXPECT_DOUBLE_EQ(Engine::cameraX, -480);
}

// Shaking displaces the scene layers by up to the intensity times the screen on each
// axis, every step, and puts them back when the time is up.
TEST(ScriptScenes, TheScreenShakesForItsDurationThenRests) {
  EngineHarness h;
  h.settle();
  rt::Random::seed(11);
  callStatic("startShakingScreen", {rt::Value(), rt::Value()});
  EXPECT_TRUE(h.engine->isShaking);
  EXPECT_EQ(h.engine->shakeTimer, 500);
  EXPECT_DOUBLE_EQ(h.engine->shakeIntensity, 0.05);
  Script::startShakingScreen(0.1, 0.1);
  // Seen from the next step's listeners: offsets[i] is the displacement after i steps.
  std::vector<std::pair<double, double>> offsets;
  h.engine->whenUpdatedListeners->push(
      rt::Value(rt::fn([&](double) { offsets.emplace_back(h.engine->master->x(), h.engine->master->y()); })));
  for (int i = 0; i < 100 && offsets.size() < 13; ++i) h.frameAfter(10);
  ASSERT_EQ(offsets.size(), 13u);
  int moved = 0;
  for (int i = 1; i <= 9; ++i) {
    EXPECT_LE(std::fabs(offsets[i].first), 48.0) << i;
    EXPECT_LE(std::fabs(offsets[i].second), 27.0) << i;
    moved += offsets[i].first != 0 || offsets[i].second != 0;
  }
  EXPECT_GE(moved, 8);
  for (int i = 10; i < 13; ++i) {
    EXPECT_EQ(offsets[i].first, 0) << i;
    EXPECT_EQ(offsets[i].second, 0) << i;
  }
  EXPECT_FALSE(h.engine->isShaking);
  Script::startShakingScreen(0.1, 10);
  h.frameAfter(10);
  Script::stopShakingScreen();
  EXPECT_EQ(h.engine->master->x(), 0);
  EXPECT_FALSE(h.engine->isShaking);
}
