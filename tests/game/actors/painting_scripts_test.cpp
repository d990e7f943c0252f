// The hall painting (actor type 314), creepy from its creation when Hall1PictureCreepy
// holds true, and the west corridor's portrait (type 266), whose opacity breathes while
// it shows "Evil", with a check every 2 s.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;

// Actor type ids passed to createActor.
constexpr int32_t kHallPainting = 314, kPortrait = 266;

TEST(HallPainting, ItChoosesItsPictureOnceWhenItIsCreated) {
  const struct {
    rt::Value creepy;
    const char* shows;
  } cases[] = {{rt::Value(true), "Creepy"}, {rt::Value(false), "Animation 0"}, {rt::Value(), "Animation 0"}};
  for (const auto& c : cases) {
    GameHarness game(kCreatureStage);
    game.setAttribute("Hall1PictureCreepy", c.creepy);
    auto painting = createActor(kHallPainting, 300, 90, "Scene1");
    EXPECT_EQ(painting->getAnimation(), c.shows) << c.creepy.toString();
    // The flag is turned on after creation, and the wait proves the picture is never chosen again.
    game.setAttribute("Hall1PictureCreepy", rt::Value(true));
    game.wait(1000);
    EXPECT_EQ(painting->getAnimation(), c.shows) << "not revisited";
  }
}

// The test reads the breath in a 4 s cycle. Checks fall every 2 s from 2000 ms. Breath 0 is
// measured at 3700 ms, is opaque again at 5700 ms, and the next loop begins at 6000 ms, on a
// check.
TEST(CorridorPortrait, WhileEvilItFadesDownToADrawnDepthAndBackOneBreathEvery4s) {
  GameHarness game(kCreatureStage);
  auto portrait = createActor(kPortrait, 223, 91, "Scene1");
  portrait->setAnimation("Evil");
  game.wait(2000);  // the first check
  for (int breath = 0; breath < 4; ++breath) {
    game.wait(1700);
    const double depth = portrait->alpha();
    EXPECT_GE(depth, 0.5);
    EXPECT_LE(depth, 0.7);
    // The depth must be a whole percent, such as 0.63.
    EXPECT_NEAR(depth * 100, std::round(depth * 100), 1e-9) << "a whole percent";
    game.wait(300 + 1700);  // the next check fades it back up
    EXPECT_DOUBLE_EQ(portrait->alpha(), 1);
    game.wait(300);
  }
}

TEST(CorridorPortrait, ShowingAnotherPictureItIsMadeOpaqueAtTheNextCheck) {
  GameHarness game(kCreatureStage);
  auto portrait = createActor(kPortrait, 223, 91, "Scene1");
  portrait->setAnimation("Evil");
  // The check at 2000 ms started the fade down, so at 3000 ms the portrait is part-way down.
  game.wait(3000);  // fading down since 2000
  portrait->setAnimation("Normal");
  const double midway = portrait->alpha();
  EXPECT_LT(midway, 1);
  // 990 ms plus the one 10 ms step below reaches the check at 4000 ms.
  game.wait(990);
  EXPECT_LT(portrait->alpha(), midway) << "the fade down runs on";
  game.step();
  EXPECT_EQ(portrait->alpha(), 1) << "at once, at the check at 4000";
}

TEST(CorridorPortrait, TheEdgesOfTheChecksThresholds) {
  GameHarness game(kCreatureStage);
  auto portrait = createActor(kPortrait, 223, 91, "Scene1");
  portrait->setAnimation("Evil");
  // 0.99 is below full, so the check at 2000 ms counts it as low and fades it back up.
  portrait->setAlpha(0.99);
  game.wait(2000 + 1700);
  EXPECT_EQ(portrait->alpha(), 1) << "99 fades up";
  portrait->setAnimation("Normal");
  portrait->setAlpha(0.995);
  // 3700 + 2300 = 6000 ms, which passes the check at 4000 ms and lands on the one at 6000 ms.
  game.wait(2300);
  EXPECT_EQ(portrait->alpha(), 1) << "99.5 is not exactly 100";
}

}  // namespace
