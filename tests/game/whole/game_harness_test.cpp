// The game harness itself: rooms are entered at time 0, steps are 10 ms each, and
// what the game does reaches the recorders.

#include <gtest/gtest.h>

#include "engine/behavior/Script.h"
#include "support/game/GameHarness.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::GameHarness;

TEST(GameHarness, EntersTheRoomAndStepsTenMillisecondsAtATime) {
  GameHarness game(9830);
  EXPECT_EQ(game.sceneName(), "Sample_Room");
  EXPECT_EQ(game.now(), 0);
  int runs = 0;
  Script::runPeriodically(30, rt::fn([&runs](const rt::Value&) { ++runs; }));
  game.wait(90);
  EXPECT_EQ(game.now(), 90);
  EXPECT_EQ(runs, 3);
}

TEST(GameHarness, RecordsWritesMessagesAndSwitchesButNotItsOwnSetUp) {
  GameHarness game(9830);
  game.setAttribute("Dialog", "set up");
  Script::setGameAttribute("Dialog", "by a script");
  game.say("Lense_v01", "_customEvent_OnObject");
  Script::switchScene(9831);
  ASSERT_EQ(game.records.writes.size(), 1u);
  EXPECT_EQ(game.records.writes[0].value.toString(), "by a script");
  ASSERT_EQ(game.records.messages.size(), 1u);
  EXPECT_EQ(game.records.messages[0].to, "Lense_v01");
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 9831);
}

}  // namespace
