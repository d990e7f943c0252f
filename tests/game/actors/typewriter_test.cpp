// The study's typewriter (actor type 740): still until told, random key strikes every
// 4 s with sound 1215 on channel 17, the medium rhythm (a moving frame for 300 ms every
// 800 ms) and the fast one (the two moving frames in turn every 300 ms).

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

constexpr int32_t kTypewriter = 740;

struct Desk {
  GameHarness game{kCreatureStage};
  game_testing::ActorPtr typewriter = createActor(kTypewriter, 40, 150, "Scene1");
  void tell(const char* message) { typewriter->shout(std::string("_customEvent_") + message, nullptr); }
};

TEST(Typewriter, WithoutAMessageItStaysStillAndSilentThoughItsTasksRun) {
  Desk desk;
  EXPECT_TRUE(animationsOver(desk.game, desk.typewriter, 12000).empty());
  EXPECT_TRUE(desk.game.records.soundsOn(17).empty());
}

// Each return to "Idle" is a task made in the engine's task pass, so it comes one step
// before its 300 ms.
TEST(Typewriter, TheMediumRhythmShowsAMovingFrameFor300MsEvery800MsInTurn) {
  Desk desk;
  desk.tell("MoveMed");
  const std::vector<Shown> expected = {{800, "Moving2"}, {1090, "Idle"},    {1600, "Moving1"},
                                       {1890, "Idle"},   {2400, "Moving2"}, {2690, "Idle"}};
  EXPECT_EQ(animationsOver(desk.game, desk.typewriter, 2700), expected);
}

TEST(Typewriter, TheFastRhythmAlternatesEvery300MsAndGoesOnFromTheMediumOnesLastFrame) {
  Desk desk;
  desk.tell("MoveMed");
  desk.game.wait(800);  // "Moving2" shown
  desk.tell("MoveFast");
  const std::vector<Shown> expected = {{900, "Moving1"}, {1090, "Idle"}, {1200, "Moving2"}, {1500, "Moving1"}};
  EXPECT_EQ(animationsOver(desk.game, desk.typewriter, 700), expected)
      << "the return already scheduled still sets Idle once";
  EXPECT_FALSE(desk.typewriter->getValue("ActorEvents_740", "MoveMed").toBool());
}

TEST(Typewriter, StopLeavesItOnIdleForGood) {
  Desk desk;
  desk.tell("MoveFast");
  desk.game.wait(300);
  desk.tell("Stop");
  EXPECT_EQ(desk.typewriter->getAnimation(), "Idle");
  EXPECT_TRUE(animationsOver(desk.game, desk.typewriter, 9000).empty());
}

// A draw of 6 strikes "Moving1", 7 "Moving2", each back on "Idle" 200 ms later (one
// step early, made in the task pass) and each with the sound; any other draw nothing.
TEST(Typewriter, RandomStrikesFollowTheirDrawsWithTheSound) {
  Desk desk;
  auto script = game_testing::eventsScriptOf(desk.typewriter);
  desk.game.watch(script, "typewriter", {"_RandMovNumber"});
  desk.tell("MoveIdle");
  const auto shown = animationsOver(desk.game, desk.typewriter, 80000);
  std::vector<Shown> expected;
  std::vector<double> struck;
  bool quiet = false;
  for (const auto& draw : desk.game.records.changesOf("typewriter", "_RandMovNumber")) {
    EXPECT_EQ(static_cast<int>(draw.at) % 4000, 0);
    const int n = draw.value.toInt();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 8);
    if (n == 6 || n == 7) {
      expected.push_back({draw.at, n == 6 ? "Moving1" : "Moving2"});
      expected.push_back({draw.at + 190, "Idle"});
      struck.push_back(draw.at);
    } else {
      quiet = true;
    }
  }
  ASSERT_EQ(desk.game.records.changesOf("typewriter", "_RandMovNumber").size(), 20u);
  ASSERT_FALSE(struck.empty()) << "the seed gives a strike";
  ASSERT_TRUE(quiet) << "the seed gives a quiet draw";
  EXPECT_EQ(shown, expected);
  std::vector<double> sounds;
  for (const auto& op : desk.game.records.soundsOn(17)) {
    EXPECT_EQ(op.sound, 1215);
    sounds.push_back(op.at);
  }
  EXPECT_EQ(sounds, struck);
}

TEST(Typewriter, StrikesAreSilentWhileSoundEffectsAreOff) {
  Desk desk;
  desk.game.setAttribute("OPT_SFXEnabled", rt::Value(false));
  desk.tell("MoveIdle");
  const auto shown = animationsOver(desk.game, desk.typewriter, 80000);
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(desk.game.records.soundsOn(17).empty());
}

TEST(Typewriter, RandomStrikesJoinTheFastRhythmWithoutStoppingIt) {
  Desk desk;
  desk.tell("MoveFast");
  desk.tell("MoveIdle");
  EXPECT_TRUE(desk.typewriter->getValue("ActorEvents_740", "MoveFast").toBool());
  EXPECT_TRUE(desk.typewriter->getValue("ActorEvents_740", "RandMov").toBool());
}

TEST(Typewriter, ADisabledBehaviourChangesNothingWhateverItsMode) {
  Desk desk;
  desk.tell("MoveFast");
  desk.typewriter->disableBehavior("ActorEvents_740");
  EXPECT_TRUE(animationsOver(desk.game, desk.typewriter, 2000).empty());
  desk.typewriter->enableBehavior("ActorEvents_740");
  EXPECT_EQ(animationsOver(desk.game, desk.typewriter, 300), (std::vector<Shown>{{2100, "Moving2"}}));
}

// A recycled typewriter that no creation took back still hears its messages.
TEST(Typewriter, ARecycledTypewriterStillTakesItsMessages) {
  Desk desk;
  com::quentyl::behavior::Script::recycleActor(desk.typewriter);
  desk.tell("MoveMed");
  EXPECT_TRUE(desk.typewriter->getValue("ActorEvents_740", "MoveMed").toBool());
}

}  // namespace
