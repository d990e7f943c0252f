// The preview played from the splash as a player plays it, by the walkthrough's rows
// (tests/walkthrough/route.tsv, support/game/RoutePlay.h): from the splash (scene 61) to
// the end-of-preview screen (scene 116), with the tutorial and without it, and once
// meeting every death the route holds; twice, to show that a play leaves the same game
// and the same store; and at the longer frames of slower machines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/game/RoutePlay.h"

namespace {

using game_testing::walkthrough::Play;
using game_testing::walkthrough::RoutePlay;

class Walkthrough : public testing::TestWithParam<Play> {};

TEST_P(Walkthrough, PlaysFromTheSplashToTheEndOfThePreview) {
  RoutePlay run(GetParam());
  run.play();
  if (HasFailure()) return;
  run.checkDeaths();
}

// The route played twice gives the same game and the same store, and the store is the
// one the route has always left (tests/fixtures/saves/walkthrough_end.sol, dates masked;
// PL_WRITE_FIXTURES=1 writes it anew).
TEST(WalkthroughRepeat, TwoPlaysLeaveTheSameGameAndTheSameStore) {
  std::string attributes[2], store[2];
  for (int n = 0; n < 2; ++n) {
    RoutePlay run({});
    run.play();
    ASSERT_FALSE(HasFailure()) << "play " << n + 1;
    attributes[n] = run.attributes();
    store[n] = run.store();
  }
  EXPECT_EQ(attributes[0], attributes[1]);
  EXPECT_EQ(store[0], store[1]);
  ASSERT_FALSE(store[0].empty());
  const std::string fixture = std::string(PL_TEST_FIXTURES_DIR) + "/saves/walkthrough_end.sol";
  if (const char* write = std::getenv("PL_WRITE_FIXTURES"); write && std::string(write) == "1")
    std::ofstream(fixture, std::ios::binary) << store[0];
  std::ifstream in(fixture, std::ios::binary);
  EXPECT_EQ(store[0], std::string(std::istreambuf_iterator<char>(in), {})) << "the store differs from " << fixture;
}

// The route played at the frames of slower machines, the same rows at the same game
// times as near as a frame allows: the frame loop switches scenes at the start of a
// frame, before that frame's steps, so a race of a scene change against a room's own
// steps shows here. Every scene is entered at zoom 1 and the store is the one the
// route leaves at frames of 10 ms, but for the time played.
class WalkthroughFrames : public testing::TestWithParam<int> {};

TEST_P(WalkthroughFrames, PlaysToTheEndAndLeavesTheSameStore) {
  RoutePlay run({.frameMs = GetParam()});
  run.play();
  ASSERT_FALSE(HasFailure());
  run.checkDeaths();
  const std::string fixture = std::string(PL_TEST_FIXTURES_DIR) + "/saves/walkthrough_end.sol";
  std::ifstream in(fixture, std::ios::binary);
  EXPECT_EQ(RoutePlay::withoutPlayTime(run.store()),
            RoutePlay::withoutPlayTime(std::string(std::istreambuf_iterator<char>(in), {})))
      << "the store differs from " << fixture;
}

INSTANTIATE_TEST_SUITE_P(Slow, WalkthroughFrames, testing::Values(16, 50, 100),
                         [](const testing::TestParamInfo<int>& info) {
                           return "At" + std::to_string(info.param) + "ms";
                         });

INSTANTIATE_TEST_SUITE_P(NewGame, Walkthrough,
                         testing::Values(Play{false, false}, Play{true, false}, Play{false, true}),
                         [](const testing::TestParamInfo<Play>& info) {
                           return std::string(info.param.tutorial ? "WithTheTutorial" : "WithoutTheTutorial") +
                                  (info.param.deaths ? "AndEveryDeath" : "");
                         });

}  // namespace
