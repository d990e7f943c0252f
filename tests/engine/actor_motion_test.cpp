// Motion of actors without a body: the corner scripts see and the origin point, speeds
// and forces, the per-step update (gravity, speeds, turning, fixed rotation, which
// actors run which parts) and smooth motion of the drawn position.

#include <gtest/gtest.h>

#include <cmath>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"

using com::quentyl::Engine;
using com::quentyl::models::Actor;
using engine_testing::EngineHarness;

namespace {

// A bare actor without a body (mode 1 unless given) showing one frame of the size, its
// origin point at the given pixel of the frame.
std::shared_ptr<Actor> framed(EngineHarness& h, int32_t w, int32_t hgt, double ox, double oy, int32_t mode = 1) {
  auto a = Actor::create(h.engine.get(), 1, 3, 0, 0, 3, w, hgt, nullptr, nullptr, nullptr, nullptr, false, false, false,
                         false, rt::Value(), 0, true, false, mode);
  a->addAnim(0, "frame", platform::BitmapData::create(w, hgt), 1, w, hgt, 1, 1, ox, oy, {100});
  a->switchAnimation("frame");
  return a;
}

class ActorMotion : public ::testing::Test {
 protected:
  void TearDown() override {
    for (auto& a : made_) a->destroy();
  }
  std::shared_ptr<Actor> make(int32_t w, int32_t hgt, double ox, double oy, int32_t mode = 1) {
    made_.push_back(framed(h, w, hgt, ox, oy, mode));
    return made_.back();
  }
  EngineHarness h;
  std::vector<std::shared_ptr<Actor>> made_;
};

}  // namespace

TEST_F(ActorMotion, TheCornerScriptsSeeFollowsTheFrameAndTheOrigin) {
  auto a = make(32, 32, 16, 16);
  a->resetReal(100, 50);
  EXPECT_DOUBLE_EQ(a->getX(), 84);
  EXPECT_DOUBLE_EQ(a->getXCenter(), 100);
  EXPECT_DOUBLE_EQ(a->getY(), 34);
  a->setOriginPoint(0, 0);  // the pivot moves, the image stays
  EXPECT_DOUBLE_EQ(a->realX, 84);
  EXPECT_DOUBLE_EQ(a->getX(), 84);
  EXPECT_DOUBLE_EQ(a->currOffset->x, -16);
  EXPECT_DOUBLE_EQ(a->currOffset->y, -16);
  EXPECT_TRUE(a->resetOrigin);

  auto odd = make(33, 32, 0, 16);
  EXPECT_DOUBLE_EQ(odd->currOffset->x, -16);  // the integer part of -16.5

  auto b = make(32, 32, 16, 16);
  b->resetReal(100.6, 0);
  EXPECT_DOUBLE_EQ(b->getX(false), 84.6);
  EXPECT_DOUBLE_EQ(b->getX(), 85);
  b->setLocation(10, 20);  // the corner
  EXPECT_DOUBLE_EQ(b->getX(false), 10);
  EXPECT_DOUBLE_EQ(b->getY(false), 20);
  EXPECT_DOUBLE_EQ(b->colX, 10);
  Engine::cameraX = -40;  // the view starts 40 pixels into the scene
  EXPECT_DOUBLE_EQ(b->getScreenX(), -30);
}

TEST_F(ActorMotion, TurningAboutAMovedPivotKeepsTheImageInPlace) {
  auto a = make(32, 32, 16, 16);
  a->resetReal(100, 100);
  a->setAngle(90, false);
  a->setOriginPoint(0, 0);
  // Turned by 90 degrees about the centre, the frame's top-left corner lies at the
  // centre plus (16, -16).
  EXPECT_DOUBLE_EQ(a->realX, 116);
  EXPECT_DOUBLE_EQ(a->realY, 84);
}

TEST_F(ActorMotion, SpeedsAndForcesWithoutABody) {
  auto a = make(16, 16, 8, 8);
  a->setVelocity(90, 5);
  EXPECT_NEAR(a->xSpeed, 0, 1e-12);
  EXPECT_DOUBLE_EQ(a->ySpeed, 5);
  a->setXVelocity(0);
  a->setYVelocity(0);
  a->push(0, 0, 10);
  EXPECT_DOUBLE_EQ(a->xSpeed, 0);
  a->push(3, 4, 10);
  EXPECT_NEAR(a->xSpeed, 0.06, 1e-12);
  EXPECT_NEAR(a->ySpeed, 0.08, 1e-12);
  a->applyImpulse(0, 2, 1.5);
  EXPECT_NEAR(a->ySpeed, 1.58, 1e-12);
  a->accelerate(180, 1);
  EXPECT_NEAR(a->xSpeed, -0.94, 1e-12);
  a->applyTorque(2);
  EXPECT_DOUBLE_EQ(a->rSpeed, -2);
  a->fixedRotation = true;
  a->applyTorque(2);
  EXPECT_DOUBLE_EQ(a->rSpeed, -2);
  a->setAngularVelocity(1);  // radians per second, kept in degrees
  EXPECT_DOUBLE_EQ(a->rSpeed, 57.29577951308402);
  EXPECT_DOUBLE_EQ(a->getAngularVelocity(), 57.29577951308402 * 0.01745329251994278);
  a->setAngle(M_PI / 2);
  EXPECT_DOUBLE_EQ(a->getAngleInDegrees(), M_PI / 2 * 57.29577951308402);
  a->rotate(10, false);
  EXPECT_DOUBLE_EQ(a->realAngle, M_PI / 2 * 57.29577951308402 + 10);
}

TEST_F(ActorMotion, EachStepMovesByTheSpeedsAndGravity) {
  h.engine->gravityY = 10;
  auto falling = make(16, 16, 8, 8);
  auto anchored = make(16, 16, 8, 8);
  auto floating = make(16, 16, 8, 8);
  auto still = make(16, 16, 8, 8, 2);
  for (auto& a : {falling, anchored, floating, still}) a->setLocation(100, 100);
  anchored->isHUD = true;
  floating->ignoreGravity = true;
  falling->xSpeed = 5;
  still->xSpeed = 5;
  still->rSpeed = 90;
  int stillUpdates = 0;
  still->whenUpdatedListeners->push(rt::Value(rt::fn([&stillUpdates] { ++stillUpdates; })));
  double x = falling->realX;
  for (auto& a : {falling, anchored, floating, still}) a->innerUpdate(10, false);
  EXPECT_DOUBLE_EQ(falling->realX, x + 0.5);
  EXPECT_DOUBLE_EQ(falling->ySpeed, 0.1);
  EXPECT_DOUBLE_EQ(anchored->ySpeed, 0);
  EXPECT_DOUBLE_EQ(floating->ySpeed, 0);
  EXPECT_DOUBLE_EQ(still->ySpeed, 0);  // mode 2: no gravity
  EXPECT_DOUBLE_EQ(still->realX, x + 0.5);
  EXPECT_DOUBLE_EQ(still->realAngle, 0.9);
  EXPECT_EQ(stillUpdates, 0);                                  // mode 2: no when-updated listeners
  EXPECT_DOUBLE_EQ(falling->getX(false) + 8, falling->realX);  // the box follows

  falling->fixedRotation = true;
  falling->rSpeed = 45;
  falling->innerUpdate(10, false);
  EXPECT_DOUBLE_EQ(falling->realAngle, 0);
  EXPECT_DOUBLE_EQ(falling->rSpeed, 0);

  // update() leaves anchored and always-simulated actors to the engine's pass.
  anchored->xSpeed = 5;
  double ax = anchored->realX;
  anchored->update(10);
  EXPECT_DOUBLE_EQ(anchored->realX, ax);
}

TEST_F(ActorMotion, TheTransformIsRebuiltOnlyAfterAChange) {
  auto a = make(16, 16, 8, 8);
  a->setLocation(50, 50);
  a->internalUpdate(10, true);
  a->updateMatrix = false;
  a->internalUpdate(10, true);
  EXPECT_FALSE(a->updateMatrix);
  a->realScaleX = 2;
  a->internalUpdate(10, true);
  EXPECT_TRUE(a->updateMatrix);
}

TEST_F(ActorMotion, SmoothMotionClosesAThirdOfTheGapAtLeastThreePixels) {
  struct Case {
    double jump;
    double drawnAfter;
  };
  for (auto c : {Case{10, 103.3}, Case{2, 102}, Case{5, 103}, Case{-10, 96.7}}) {
    auto a = make(16, 16, 8, 8);
    a->enableSmoothMotion();
    a->resetReal(100, 100);
    a->updateDrawingMatrix();  // the first refresh takes the real position
    ASSERT_DOUBLE_EQ(a->drawX, 100);
    a->resetReal(100 + c.jump, 100);
    a->updateDrawingMatrix();
    EXPECT_NEAR(a->drawX, c.drawnAfter, 1e-9) << c.jump;
    EXPECT_DOUBLE_EQ(a->moveXDistance, c.jump);
  }
  auto snap = make(16, 16, 8, 8);
  snap->snapOnSet = true;
  snap->setX(40);
  EXPECT_DOUBLE_EQ(snap->drawX, snap->realX);
}

TEST_F(ActorMotion, FollowingPutsTheOriginOnTheLeadersCentre) {
  auto leader = make(32, 32, 0, 0);  // pivot at its corner
  leader->setLocation(200, 100);
  auto a = make(16, 16, 8, 8);
  a->follow(leader);
  EXPECT_DOUBLE_EQ(a->realX, leader->getXCenter());
  EXPECT_DOUBLE_EQ(a->realY, leader->getYCenter());
  a->followWithOffset(leader, 5, -5);
  EXPECT_DOUBLE_EQ(a->realX, leader->getXCenter() + 5);
  a->follow(nullptr);
  EXPECT_DOUBLE_EQ(a->realX, leader->getXCenter() + 5);
}
