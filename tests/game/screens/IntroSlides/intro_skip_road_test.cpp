// Skip on the intro slides clicked once or twice, at any moment of a slide, of its fades
// and of the switch, at frames of 10 ms and at the slower frames of a loaded machine:
// the slides lead once through the loading road (scenes 111 and 112) to the arrival in
// the hall (scene 31).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "game/ids/Scenes.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace intro_skip_road_test {

using game_testing::GameHarness;

// The Skip button lies at (430, 250) on the text layer, 40 by 14.
constexpr double kSkipX = 450, kSkipY = 257;

struct Clicks {
  const char* name;
  int32_t slide;
  // When the first click is pressed, from the slide's init.
  double first;
  // How long after the first click's release the second is pressed (none: one click).
  std::optional<double> second;
};

// The first slide answers from 6 s; Skip leaves with a fade-out of 2 s, then scene 111
// lasts 700 ms and scene 112 200 ms. The slides 2 to 4 have their own fades.
const Clicks kClicks[] = {
    {"OnceOnTheFirstSlide", scripts::kSceneIntroSlide1, 6100, std::nullopt},
    {"TwiceHalfASecondApart", scripts::kSceneIntroSlide1, 6100, 500},
    {"TwiceAtOnce", scripts::kSceneIntroSlide1, 6100, 0},
    {"AgainAsTheFadeOutEnds", scripts::kSceneIntroSlide1, 6100, 1900},
    {"AgainAfterTheFadeOut", scripts::kSceneIntroSlide1, 6100, 2000},
    {"AgainInTheLoadingScene", scripts::kSceneIntroSlide1, 6100, 2300},
    {"AgainAsTheLoadingSceneLeaves", scripts::kSceneIntroSlide1, 6100, 2650},
    {"JustBeforeTheFirstSlideLeaves", scripts::kSceneIntroSlide1, 57900, 300},
    {"TwiceOnTheSecondSlide", scripts::kSceneIntroSlide2, 0, 500},
    {"AsTheSecondSlideFadesOut", scripts::kSceneIntroSlide2, 29900, 500},
    {"OnceOnTheThirdSlide", scripts::kSceneIntroSlide3, 1000, std::nullopt},
    {"TwiceOnTheThirdSlide", scripts::kSceneIntroSlide3, 1000, 1000},
    {"TwiceOnTheLastSlide", scripts::kSceneIntroSlide4, 25500, 400},
};

// A click over the Skip button: the pointer comes to rest there, the button is held a
// frame and released.
void clickSkip(GameHarness& game) {
  game.moveMouse(kSkipX, kSkipY);
  game.step(2);
  game.click(kSkipX, kSkipY);
}

class IntroSkipRoad : public testing::TestWithParam<std::tuple<Clicks, int>> {};

TEST_P(IntroSkipRoad, LeadsOnceThroughTheLoadingRoadToTheArrival) {
  const auto& [clicks, frameMs] = GetParam();
  GameHarness game(clicks.slide);
  game.setFrameLength(frameMs);
  game_testing::runUntil(game, clicks.first);
  clickSkip(game);
  if (clicks.second) {
    game.wait(*clicks.second);
    clickSkip(game);
  }
  for (int frames = 0; !(game.engine().scene && game.engine().scene->ID == scripts::kSceneArrival); ++frames) {
    ASSERT_LT(frames * frameMs, 120000) << "the arrival was not reached; the last scene entered is "
                                        << (game.records.entries.empty() ? 0 : game.records.entries.back().scene);
    game.step();
  }
  std::vector<int32_t> road;
  for (const auto& entry : game.records.entries)
    if (entry.scene != clicks.slide) road.push_back(entry.scene);
  // The slides after the first, when the first was left by its timeline.
  while (!road.empty() && road.front() != scripts::kSceneIntroLoading) road.erase(road.begin());
  EXPECT_EQ(road,
            (std::vector<int32_t>{scripts::kSceneIntroLoading, scripts::kSceneIntroLoading2, scripts::kSceneArrival}));
  int loadingSwitches = 0;
  for (const auto& s : game.records.switches) loadingSwitches += s.scene == scripts::kSceneIntroLoading && !s.ignored;
  EXPECT_EQ(loadingSwitches, 1);
  EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Hall01_Intro");
  // No click on Skip reaches the hall, whose pause button lies under it.
  game.wait(1000);
  EXPECT_FALSE(game.engine().isPaused());
  for (const auto& m : game.records.messages) EXPECT_NE(m.name, "_customEvent_PausePressed") << "at " << m.at;
}

INSTANTIATE_TEST_SUITE_P(Frames, IntroSkipRoad,
                         testing::Combine(testing::ValuesIn(kClicks), testing::Values(10, 50, 100)),
                         [](const testing::TestParamInfo<std::tuple<Clicks, int>>& info) {
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::to_string(std::get<1>(info.param)) + "ms";
                         });

}  // namespace intro_skip_road_test
