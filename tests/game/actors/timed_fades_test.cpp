// The actors that run a timetable of fades (types 370, 279, 227, 1091 and 1115); three
// of them recycle themselves, and a reused one runs its timetable again. A step made by
// another step comes one 10 ms step before its delay.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/display/DisplayObject.h"
#include "support/game/CreatureStage.h"

namespace {

using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;

TEST(DelayedFadeIn, InvisibleFor2sThenOpaqueOver3sAndItStays) {
  GameHarness game(kCreatureStage);
  auto actor = createActor(370, 440, 60, "Scene2");
  EXPECT_EQ(actor->alpha(), 0);
  game.wait(2000);
  EXPECT_EQ(actor->alpha(), 0);
  game.wait(1500);
  EXPECT_NEAR(actor->alpha(), 0.5, 0.01);
  game.wait(1500);
  EXPECT_EQ(actor->alpha(), 1);
  game.wait(5000);
  EXPECT_TRUE(actor->isAlive());
}

// Two saves 1 s apart make two indicators; once the first has gone, a third save gets
// its actor back, which starts invisible and runs its two seconds again. The recycling
// is a step made by a step, so it comes at 1990 ms.
TEST(SaveIndicator, ItShowsOnTheScreenForTwoSecondsAndAReusedOneRunsItsFadeAgain) {
  GameHarness game(kCreatureStage);
  auto first = createActor(279, 5, 5, "HUD3");
  EXPECT_TRUE(first->isHUD);
  EXPECT_EQ(first->alpha(), 0);
  game.wait(500);
  EXPECT_DOUBLE_EQ(first->alpha(), 0.8);
  game.wait(500);
  auto second = createActor(279, 5, 5, "HUD3");
  EXPECT_NE(second, first);
  game.wait(500);
  EXPECT_DOUBLE_EQ(first->alpha(), 0.8);
  game.wait(480);
  EXPECT_TRUE(first->isAlive());
  game.step();
  EXPECT_FALSE(first->isAlive()) << "recycled at 1990";
  auto third = createActor(279, 5, 5, "HUD3");
  ASSERT_EQ(third, first);
  EXPECT_EQ(third->alpha(), 0);
  EXPECT_TRUE(third->isHUD);
  game.wait(990);
  EXPECT_TRUE(second->isAlive());
  game.step();
  EXPECT_FALSE(second->isAlive()) << "recycled 1990 ms after its creation";
  game.wait(980);
  EXPECT_TRUE(third->isAlive());
  game.step();
  EXPECT_FALSE(third->isAlive());
}

TEST(ShortFlash, ItFadesFrom300MsAndLeavesAt400Ms) {
  GameHarness game(kCreatureStage);
  auto flash = createActor(227, 420, 20, "Scene3");
  game.wait(300);
  EXPECT_EQ(flash->alpha(), 1);
  game.wait(50);
  EXPECT_NEAR(flash->alpha(), 0.5, 0.01);
  game.wait(40);
  EXPECT_TRUE(flash->isAlive());
  game.step();
  EXPECT_FALSE(flash->isAlive());
}

// Each step finds the alpha its fade before ended at, and starts the next fade.
TEST(PhoneText, ItSwingsBetween075AndFullOpacityOneSecondEachWay) {
  GameHarness game(kCreatureStage);
  auto text = createActor(1091, 162, 73, "Scene3");
  EXPECT_TRUE(text->alwaysSimulate);
  game.wait(1000);
  EXPECT_DOUBLE_EQ(text->alpha(), 0.7);
  for (int second = 2; second <= 7; ++second) {
    game.wait(1000);
    EXPECT_DOUBLE_EQ(text->alpha(), second % 2 == 0 ? 1 : 0.75) << second;
  }
}

TEST(PhoneText, AStepFadesUpBelow095AndDownFromThere) {
  for (auto [found, target] : {std::pair{0.9, 1.0}, {0.96, 0.75}}) {
    GameHarness game(kCreatureStage);
    auto text = createActor(1091, 162, 73, "Scene3");
    game.wait(990);
    text->setAlpha(found);
    game.step();  // the step at 1000
    game.wait(1000);
    EXPECT_DOUBLE_EQ(text->alpha(), target) << found;
  }
}

// The drop sinks 50 pixels over D1 seconds (5 to 10) while it fades out over D2 (4 to
// 7), and leaves play at 7000 ms, cut off in its fall when D1 is longer. D2 is read
// from the fade's first second, D1 from the depth reached at 4 s (a move with
// collisions lands within half a pixel of the tween's value).
TEST(Drop, ItSinksAndFadesAndLeavesAt7s) {
  std::set<int> falls;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    GameHarness game(GameHarness::Options{kCreatureStage, 1, seed});
    auto drop = createActor(1115, 180, 100, "PauseLayer");
    EXPECT_TRUE(drop->alwaysSimulate);
    game.wait(1000);
    const double fade = 1 / (1 - drop->alpha());
    EXPECT_NEAR(fade, std::round(fade), 1e-6);
    EXPECT_GE(std::round(fade), 4);
    EXPECT_LE(std::round(fade), 7);
    game.wait(3000);
    int fall = 5;
    for (int d = 6; d <= 10; ++d)
      if (std::abs(drop->getY(false) - 100 - 200.0 / d) < std::abs(drop->getY(false) - 100 - 200.0 / fall)) fall = d;
    EXPECT_NEAR(drop->getY(false), 100 + 200.0 / fall, 0.5);
    falls.insert(fall);
    game.wait(2990);
    EXPECT_NEAR(drop->alpha(), std::max(0.0, 1 - 6.99 / std::round(fade)), 1e-6);
    EXPECT_NEAR(drop->getY(false), 100 + 50 * std::min(1.0, 6.99 / fall), 0.5);
    if (fall <= 6) {
      EXPECT_DOUBLE_EQ(drop->getY(false), 150) << "at rest since " << fall << " s";
    }
    EXPECT_TRUE(drop->isAlive());
    game.step();
    EXPECT_FALSE(drop->isAlive()) << "recycled at 7000";
  }
  EXPECT_GT(falls.size(), 2u) << "the seeds give several falls";
}

}  // namespace
