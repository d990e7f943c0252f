// Screen state and anchoring: on screen and in the scene by the top-left corner
// (against the engine's test by the whole box), the enter and leave reports of a step,
// anchoring to the HUD and back, staying simulated off screen, and recycling once off
// screen.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"

using com::quentyl::Engine;
using com::quentyl::models::Actor;
using engine_testing::addFixtureType;
using engine_testing::EngineHarness;
using engine_testing::TypeSpec;

namespace {

// A 32 by 32 fixture actor with its top-left corner at (x, y).
std::shared_ptr<Actor> box(EngineHarness& h, double x, double y) {
  TypeSpec spec;
  spec.animations[0].frameWidth = spec.animations[0].frameHeight = 32;
  spec.animations[0].originX = spec.animations[0].originY = 16;
  return h.engine->createActorOfType(addFixtureType(spec), x, y, 3);
}

struct Report {
  bool enteredScreen, leftScreen, enteredScene, leftScene;
  bool operator==(const Report&) const = default;
};

}  // namespace

TEST(ActorScreen, TheCornerDecidesForScriptsTheWholeBoxForTheEngine) {
  EngineHarness h;
  auto a = box(h, -10, 100);  // 10 pixels left of the view (the view is the scene's left edge)
  EXPECT_FALSE(a->isOnScreen());
  h.engine->update(10);
  EXPECT_TRUE(a->isOnScreenCache);
  Engine::paddingLeft = 100;
  auto far = box(h, -50, 100);
  EXPECT_TRUE(far->isOnScreen());
  h.engine->update(10);
  EXPECT_TRUE(far->isOnScreenCache);
}

TEST(ActorScreen, EnteringAndLeavingAreReportedInTheirStep) {
  EngineHarness h;
  Engine::sceneWidth = 960;
  auto a = box(h, 400, 100);
  std::vector<Report> reports;
  a->positionListeners->push(rt::Value(rt::fn([&reports](bool es, bool ls, bool en, bool ln) {
    reports.push_back({es, ls, en, ln});
  })));
  a->positionListenerCount = 1;
  a->makeAlwaysSimulate();  // updated off screen too
  a->checkScreenState();
  a->setX(500);  // off the view, still in the scene
  a->checkScreenState();
  a->checkScreenState();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], (Report{true, false, true, false}));
  EXPECT_EQ(reports[1], (Report{false, true, false, false}));
  EXPECT_EQ(reports[2], (Report{false, false, false, false}));

  // From outside the scene straight into the view, in the engine's steps; the type's
  // and group's lists hear it too.
  auto b = box(h, -100, 100);
  int byType = 0, byGroup = 0;
  h.engine->typeGroupPositionListeners->set(b->typeID, rt::Value(rt::makeList(rt::Value(rt::fn([&] { ++byType; })))));
  h.engine->typeGroupPositionListeners->set(b->groupID + Actor::GROUP_OFFSET,
                                            rt::Value(rt::makeList(rt::Value(rt::fn([&] { ++byGroup; })))));
  std::vector<Report> bReports;
  b->positionListeners->push(rt::Value(rt::fn([&bReports](bool es, bool ls, bool en, bool ln) {
    bReports.push_back({es, ls, en, ln});
  })));
  b->makeAlwaysSimulate();
  h.engine->update(10);
  b->setX(20);
  h.engine->update(10);
  ASSERT_EQ(bReports.size(), 2u);
  EXPECT_EQ(bReports[1], (Report{true, false, true, false}));
  EXPECT_GE(byType, 2);
  EXPECT_EQ(byType, byGroup);
}

TEST(ActorScreen, AnchoringMovesTheActorToTheHudAndBack) {
  EngineHarness h;
  auto a = box(h, 40, 40);
  auto container = a->parent();
  a->anchorToScreen();
  EXPECT_TRUE(a->isAnchoredToScreen());
  EXPECT_EQ(a->parent(), h.engine->hudLayer.get());
  EXPECT_TRUE(h.engine->hudActors->exists(a->ID));
  EXPECT_EQ(a->layerID, 3);
  Engine::cameraX = -100;
  EXPECT_DOUBLE_EQ(a->getScreenX(), 40);  // screen coordinates, whatever the camera
  a->moveToLayer(0, "0");                 // layer moves wait until it is unanchored
  EXPECT_EQ(a->layerID, 3);
  a->unanchorFromScreen();
  EXPECT_FALSE(a->isAnchoredToScreen());
  EXPECT_EQ(a->parent(), container);
  EXPECT_FALSE(h.engine->hudActors->exists(a->ID));
  EXPECT_TRUE(a->updateMatrix);
}

TEST(ActorScreen, AlwaysSimulatedActorsAreRegisteredOnce) {
  EngineHarness h;
  auto a = box(h, 40, 40);
  a->makeSometimesSimulate();  // never made to always simulate: nothing
  EXPECT_FALSE(h.engine->hudActors->exists(a->ID));
  a->makeAlwaysSimulate();
  a->makeAlwaysSimulate();
  EXPECT_EQ(h.engine->hudActors->size(), 1u);
  a->setX(2000);
  a->xSpeed = 5;
  double x = a->realX;
  h.engine->update(10);
  EXPECT_GT(a->realX, x);  // updated though off screen
  a->makeSometimesSimulate();
  EXPECT_FALSE(a->alwaysSimulates());
  EXPECT_EQ(h.engine->hudActors->size(), 0u);
}

TEST(ActorScreen, AnActorKilledOffScreenIsRecycledInTheNextStep) {
  EngineHarness h;
  auto a = box(h, 700, 100);
  a->killSelfAfterLeavingScreen();
  h.engine->update(10);
  EXPECT_TRUE(a->recycled);
}
