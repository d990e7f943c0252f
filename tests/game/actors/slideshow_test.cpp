// The slideshows of the end-of-preview screen (actor types 1223 and 1225): a fade-in at
// init, then every 5500 ms a pass through their pictures. Every change of a pass is a
// step made by the one before it, so each lands one 10 ms step before its delay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::animationsOver;
using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;
using game_testing::Shown;

// The actor is made at alpha 0; the two waits land half way through the one-second fade-in (0.5,
// within 0.01) and at its end (exactly 1).
TEST(Slideshow, ItStartsTransparentAndFadesInOverASecond) {
  GameHarness game(kCreatureStage);
  auto show = createActor(1223, 354, 137, "Text");
  EXPECT_EQ(show->alpha(), 0);
  game.wait(500);
  EXPECT_NEAR(show->alpha(), 0.5, 0.01);
  game.wait(500);
  EXPECT_EQ(show->alpha(), 1);
}

// Ticks fall at 5500, 11000 and 16500, and each change lands 10 ms before its delay: 1223 waits
// 2000, 400, 400, then 2000, 400, 400 (5500 + 2000 - 10 = 7490, 7490 + 390 = 7880), while 1225
// waits 2200, 500, 2300 and 500.
TEST(Slideshow, EachTypePassesThroughItsPicturesEvery5500Ms) {
  const struct {
    int32_t type;
    std::vector<Shown> firstPass;
  } cases[] = {
      {1223, {{7490, "2"}, {7880, "3"}, {8270, "4"}, {10260, "3"}, {10650, "2"}, {11040, "1"}}},
      {1225, {{7690, "2"}, {8180, "3"}, {10470, "2"}, {10960, "1"}}},
  };
  for (const auto& c : cases) {
    GameHarness game(kCreatureStage);
    auto show = createActor(c.type, 100, 100, "Text");
    EXPECT_EQ(show->getAnimation(), "1");
    // The second pass is the first moved by 5500 ms; the third pass's first change, at 16500 +
    // 1990 = 18490, falls outside the 17000 ms window.
    std::vector<Shown> twoPasses = c.firstPass;
    for (const auto& s : c.firstPass) twoPasses.push_back({s.at + 5500, s.animation});
    EXPECT_EQ(animationsOver(game, show, 17000), twoPasses) << c.type;
  }
}

// Disabled at 8000, the pass begun at 5500 still makes its chained changes, while the ticks at
// 11000 and 16500 start nothing.
TEST(Slideshow, ADisabledShowEndsThePassItStartedAndStartsNoOther) {
  GameHarness game(kCreatureStage);
  auto show = createActor(1225, 74, 148, "Text");
  game.wait(8000);  // a pass under way since 5500
  show->disableBehavior("ActorEvents_1225");
  EXPECT_EQ(animationsOver(game, show, 10000), (std::vector<Shown>{{8180, "3"}, {10470, "2"}, {10960, "1"}}));
  show->enableBehavior("ActorEvents_1225");
  EXPECT_EQ(animationsOver(game, show, 6500), (std::vector<Shown>{{24190, "2"}}))
      << "the tick at 22000 starts the next pass";
}

// Paused at 7000, the change due at 7490 has 490 ms left, so after the 3000 ms pause it lands at
// 10000 + 490 = 10490.
TEST(Slideshow, APausedShowStandsStillAndGoesOnWithWhatWasLeft) {
  GameHarness game(kCreatureStage);
  auto show = createActor(1223, 354, 137, "Text");
  game.wait(7000);
  show->pause();
  EXPECT_TRUE(animationsOver(game, show, 3000).empty());
  show->unpause();
  EXPECT_EQ(animationsOver(game, show, 500), (std::vector<Shown>{{10490, "2"}}));
}

TEST(Slideshow, AShowTakenBackFromThePoolStartsOverTransparent) {
  GameHarness game(kCreatureStage);
  auto show = createActor(1223, 354, 137, "Text");
  game.wait(8000);
  com::quentyl::behavior::Script::recycleActor(show);
  auto again = createActor(1223, 354, 137, "Text");
  ASSERT_EQ(again, show);
  EXPECT_EQ(again->alpha(), 0);
  EXPECT_EQ(again->getAnimation(), "1");
  // The reused actor counts from its creation at 8000, so its first change is at 8000 + 5500 +
  // 1990 = 15490, and none of the old pass's changes, such as 8270, reach it.
  EXPECT_EQ(animationsOver(game, again, 7500), (std::vector<Shown>{{15490, "2"}}));
}

}  // namespace
