// Tweens of an actor through the engine's steps: position and angle tweens drive the
// holders and pin the actor while they run, a second tween of the same property takes
// over without leaving the actor pinned, tweens over at once pin nothing, scale and
// opacity tweens, cancelling; and the drawing transform built from draw position,
// origin, scale and angle.

#include <gtest/gtest.h>

#include <cmath>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"
#include "platform/tween/EasingValue.h"

using com::quentyl::Engine;
using com::quentyl::models::Actor;
using engine_testing::addFixtureType;
using engine_testing::EngineHarness;
using engine_testing::TypeSpec;

namespace {

// A 32 by 16 fixture actor with its corner at (x, y) and its pivot at the centre.
std::shared_ptr<Actor> actorAt(EngineHarness& h, double x, double y) {
  TypeSpec spec;
  spec.animations[0].frameWidth = 32;
  spec.animations[0].originX = 16;
  return h.engine->createActorOfType(addFixtureType(spec), x, y, 3);
}

// Steps of 10 ms with the clock moving along, as the frame loop does them.
void steps(EngineHarness& h, int n) {
  for (int i = 0; i < n; ++i) {
    platform::Clock::advance(0.01);
    h.engine->update(10);
  }
}

}  // namespace

TEST(ActorTweens, MoveByTweensTheHolderFromTheCornerAndMovesTheActor) {
  EngineHarness h;
  auto a = actorAt(h, 100, 50);
  a->moveBy(10, 0, 0.1);
  EXPECT_DOUBLE_EQ(a->tweenLoc->x, 100);
  EXPECT_DOUBLE_EQ(a->tweenLoc->y, 50);
  EXPECT_EQ(a->activePositionTweens, 1);
  steps(h, 5);
  EXPECT_NEAR(a->getX(false), 105, 1.01);  // linear, about half way
  steps(h, 10);
  EXPECT_DOUBLE_EQ(a->getX(), 110);
  EXPECT_EQ(a->activePositionTweens, 0);
  // No longer pinned: its own speed moves it again.
  a->xSpeed = 10;
  double before = a->getX(false);
  steps(h, 1);
  EXPECT_NEAR(a->getX(false), before + 1, 1e-9);
}

TEST(ActorTweens, ASecondTweenOfTheSamePropertyTakesOverAndTheActorIsFreedAfterIt) {
  EngineHarness h;
  auto a = actorAt(h, 100, 50);
  a->spinTo(90, 0.2);
  steps(h, 5);
  double mid = a->realAngle;
  EXPECT_GT(mid, 0);
  a->spinBy(90, 0.1);  // targets the angle at this call plus 90
  EXPECT_EQ(a->activeAngleTweens, 1);
  steps(h, 20);
  EXPECT_DOUBLE_EQ(a->realAngle, mid + 90);
  EXPECT_EQ(a->activeAngleTweens, 0);
  a->setAngle(5, false);
  steps(h, 1);
  EXPECT_DOUBLE_EQ(a->realAngle, 5);  // not pinned

  a->moveTo(200, 50, 0.5);
  steps(h, 3);
  a->moveTo(150, 80, 0.1);
  EXPECT_EQ(a->activePositionTweens, 1);
  steps(h, 20);
  EXPECT_DOUBLE_EQ(a->getX(), 150);
  EXPECT_DOUBLE_EQ(a->getY(), 80);
  EXPECT_EQ(a->activePositionTweens, 0);
}

TEST(ActorTweens, ATweenOverAtOnceAppliesItselfAndPinsNothing) {
  EngineHarness h;
  auto a = actorAt(h, 100, 50);
  a->moveTo(30, 40, 0);
  EXPECT_DOUBLE_EQ(a->getX(), 30);
  EXPECT_DOUBLE_EQ(a->getY(), 40);
  a->spinTo(45, -1);
  EXPECT_DOUBLE_EQ(a->realAngle, 45);
  EXPECT_EQ(a->activePositionTweens + a->activeAngleTweens, 0);
  a->growTo(0, 2, 0);
  EXPECT_DOUBLE_EQ(a->realScaleX, 0);
  EXPECT_DOUBLE_EQ(a->realScaleY, 2);
}

TEST(ActorTweens, PositionAndAngleTogetherAndCancelling) {
  EngineHarness h;
  auto a = actorAt(h, 0, 0);
  a->moveTo(100, 0, 0.1);
  a->spinTo(180, 0.1);
  steps(h, 5);
  EXPECT_GT(a->getX(false), 0);
  EXPECT_GT(a->realAngle, 0);
  a->cancelTweens();
  EXPECT_EQ(a->activePositionTweens + a->activeAngleTweens, 0);
  double x = a->realX, angle = a->realAngle;
  steps(h, 10);
  EXPECT_DOUBLE_EQ(a->realX, x);  // stays where the holders last put it
  EXPECT_DOUBLE_EQ(a->realAngle, angle);
}

TEST(ActorTweens, ScaleAndOpacityTweensWriteTheActor) {
  EngineHarness h;
  auto a = actorAt(h, 0, 0);
  a->growTo(2, 3, 0.1, platform::easingValue(platform::Ease::QuadIn));
  a->fadeTo(1.5, 0.1);
  steps(h, 15);
  EXPECT_DOUBLE_EQ(a->realScaleX, 2);
  EXPECT_DOUBLE_EQ(a->realScaleY, 3);
  EXPECT_DOUBLE_EQ(a->alpha(), 1.5);                         // the actor keeps the value it was given
  EXPECT_DOUBLE_EQ(a->platform::DisplayObject::alpha(), 1);  // the display gets it clamped
  a->setAlpha(-0.5);
  EXPECT_DOUBLE_EQ(a->platform::DisplayObject::alpha(), 0);
  a->setAlpha(1);
  // By name, an omitted duration is one second.
  a->call("fadeTo", 0.0);
  steps(h, 50);
  EXPECT_GT(a->alpha(), 0.2);
  steps(h, 60);
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
}

TEST(ActorTweens, TheTransformTurnsAndScalesTheImageAboutTheOrigin) {
  struct Case {
    double scaleX, scaleY, angle;
  };
  EngineHarness h;
  Engine::SCALE = 2;  // image pixels per game pixel
  for (auto c : {Case{1, 1, 0}, Case{2, 1, 0}, Case{-1, 1, 0}, Case{0, 1, 0}, Case{1, 1, 90}, Case{1.5, 0.5, -30}}) {
    auto a = Actor::create(h.engine.get(), 1, 3, 0, 0, 3, 16, 8, nullptr, nullptr, nullptr, nullptr, false, false,
                           false, false, rt::Value(), 0, true, false, 1);
    a->addAnim(0, "f", platform::BitmapData::create(32, 16), 1, 0, 0, 1, 1, 4, 2, {100});  // origin (4, 2)
    a->switchAnimation("f");
    a->resetReal(50, 60);
    a->realScaleX = c.scaleX;
    a->realScaleY = c.scaleY;
    a->realAngle = c.angle;
    a->updateDrawingMatrix();
    // The frame's corners, in image pixels of the frame, as the layer sees them: the
    // origin point stays at (50, 60) times the scale, the rest turns and scales about it.
    platform::Point corner = a->currAnimation->localToGlobal(platform::Point(0, 0));
    double r = c.angle * M_PI / 180, dx = -4 * 2 * c.scaleX, dy = -2 * 2 * c.scaleY;
    EXPECT_NEAR(corner.x, 100 + dx * std::cos(r) - dy * std::sin(r), 1e-6) << c.scaleX << " " << c.angle;
    EXPECT_NEAR(corner.y, 120 + dx * std::sin(r) + dy * std::cos(r), 1e-6) << c.scaleX << " " << c.angle;
    EXPECT_EQ(a->transformMatrix->b == 0, c.angle == 0);
    a->destroy();
  }
}
