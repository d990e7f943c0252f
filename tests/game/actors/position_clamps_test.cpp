// The position clamps (actor types 245, 243 and 116): in every step in which the engine
// updates the actor, a rounded x at or left of the minimum is set to it, then a rounded
// y at or above its minimum is set to the y the clamp writes. The engine updates an
// actor off the screen only when it is always simulated, so the tests make 245 and 243
// so where they put them off the screen.

#include <gtest/gtest.h>

#include <string>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;

// The probe (243) is a physics body, whose position holds a float's precision.
constexpr double kBodyPrecision = 1e-4;

struct Case {
  int32_t type;
  double x, y;                // placed at
  double clampedX, clampedY;  // after one update
};

TEST(PositionClamps, AnUpdatedActorIsPutBackOnBothAxesInOneStep) {
  const Case cases[] = {
      {245, -300, -200, -250, -144}, {245, -249.6, 10, -250, 10}, {245, -249.4, -143.6, -249.4, -144},
      {243, -50, -50, -36, -36},     {243, -36, 20, -36, 20},     {243, 0, -35.4, 0, -35.4},
      {116, -600, -300, -498, -241}, {116, 10, -242.4, 10, -241}, {116, 10, -241, 10, -241},
  };
  for (const auto& c : cases) {
    GameHarness game(kCreatureStage);
    auto actor = createActor(c.type, 0, 0, "Scene2");
    actor->makeAlwaysSimulate();
    actor->setX(c.x, false, true);
    actor->setY(c.y, false, true);
    game.step();
    EXPECT_NEAR(actor->getX(false), c.clampedX, kBodyPrecision) << c.type << " at " << c.x << ", " << c.y;
    EXPECT_NEAR(actor->getY(false), c.clampedY, kBodyPrecision) << c.type << " at " << c.x << ", " << c.y;
  }
}

TEST(PositionClamps, TheProbeIsNotCorrectedWhileTheEngineDoesNotUpdateIt) {
  GameHarness game(kCreatureStage);
  auto probe = createActor(243, 0, 0, "Scene2");
  EXPECT_FALSE(probe->alwaysSimulate);
  probe->setX(-100, false, true);
  game.step(5);
  EXPECT_NEAR(probe->getX(false), -100, kBodyPrecision) << "off the screen";
  auto far = createActor(116, 0, 0, "Scene2");
  EXPECT_TRUE(far->alwaysSimulate);
  far->setX(-1000, false, true);
  game.step();
  EXPECT_EQ(far->getX(false), -498) << "116 is always simulated";
}

TEST(PositionClamps, ADisabledClampCorrectsNothingUntilEnabled) {
  GameHarness game(kCreatureStage);
  auto actor = createActor(116, 0, 0, "Scene2");
  actor->disableBehavior("ActorEvents_116");
  actor->setX(-600, false, true);
  game.step(3);
  EXPECT_EQ(actor->getX(false), -600);
  actor->enableBehavior("ActorEvents_116");
  game.step();
  EXPECT_EQ(actor->getX(false), -498);
}

TEST(PositionClamps, TheZoomedEntranceEndsAtHalfOpacityAndTwiceTheSize) {
  GameHarness game(kCreatureStage);
  auto actor = createActor(245, 200, 100, "Scene2");
  EXPECT_EQ(actor->alpha(), 0);
  EXPECT_EQ(actor->realScaleX, 6);
  game.wait(200);
  EXPECT_NEAR(actor->alpha(), 0.25, 0.01);
  EXPECT_NEAR(actor->realScaleX, 4, 0.05);
  game.wait(200);
  EXPECT_DOUBLE_EQ(actor->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(actor->realScaleX, 2);
}

}  // namespace
