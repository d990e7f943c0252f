// The boot splash (scene 61): its timeline, the options restored from the save store
// into the channel volumes, and leaving for the content warning after 5 s or at a
// click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"
#include "support/game/SceneTime.h"

namespace {

using game_testing::GameHarness;
using game_testing::SaveFixture;

constexpr int32_t kSplash = 61, kWarning = 114, kTitle = 42;

std::vector<std::string> soundsPlayed(const GameHarness& game, int32_t channel) {
  std::vector<std::string> out;
  for (const auto& s : game.records.soundsOn(channel))
    if (s.op != "volume")
      out.push_back(s.op + (s.sound >= 0 ? " " + std::to_string(s.sound) : "") + " at " +
                    std::to_string(int(game_testing::sinceInit(s.at))));
  return out;
}

// The last volume set on the channel (-1 when none was).
double volumeSet(const GameHarness& game, int32_t channel) {
  double v = -1;
  for (const auto& s : game.records.soundsOn(channel))
    if (s.op == "volume") v = s.amount;
  return v;
}

class BootSplash : public ::testing::Test {
 protected:
  SaveFixture save;
};

TEST_F(BootSplash, RevealsItsLayersPlaysItsSoundsAndLeavesForTheWarningAfterFiveSeconds) {
  GameHarness game(kSplash);
  EXPECT_EQ(game.field("SceneEvents_61", "_CanSkip").toString(), "true");
  game_testing::runUntil(game, 990);
  EXPECT_TRUE(soundsPlayed(game, 10).empty());
  game_testing::runUntil(game, 1000);
  EXPECT_EQ(soundsPlayed(game, 10), std::vector<std::string>{"play 1234 at 1000"});
  game_testing::runUntil(game, 2000);
  EXPECT_EQ(soundsPlayed(game, 11), std::vector<std::string>{"play 1235 at 2000"});
  EXPECT_TRUE(game.engine().isShaking);
  game_testing::runUntil(game, 3010);
  EXPECT_FALSE(game.engine().isShaking) << "the shake lasts one second";
  game_testing::runUntil(game, 4990);
  ASSERT_TRUE(game.records.switches.empty());
  game_testing::runUntil(game, 5000);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, kWarning);
  game.wait(1600);
  EXPECT_EQ(com::quentyl::behavior::Script::getCurrentScene(), kWarning) << "after the 1 s fade-out";
}

TEST_F(BootSplash, TheLogoGrowsToItsFullSizeFromTheFirstSecond) {
  GameHarness game(kSplash);
  auto logo = com::quentyl::behavior::Script::getActor(2);
  ASSERT_NE(logo, nullptr);
  const double start = game_testing::lookOf(logo).scaleX;
  game_testing::runUntil(game, 990);
  EXPECT_EQ(game_testing::lookOf(logo).scaleX, start);
  game_testing::runUntil(game, 2010);
  EXPECT_NEAR(game_testing::lookOf(logo).scaleX, 1.0, 1e-9);
}

TEST_F(BootSplash, TheSavedOptionsSetTheMusicAndEffectChannels) {
  save.write({{"OPT_BGMEnabled", false}, {"OPT_SFXEnabled", true}, {"Cutscene", true}, {"Brightness", 85}});
  GameHarness game(kSplash);
  for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(volumeSet(game, c), 0.0) << "music channel " << c;
  for (int32_t c = 5; c <= 26; ++c) EXPECT_EQ(volumeSet(game, c), 1.0) << "effect channel " << c;
  for (int32_t c : {0, 27, 28, 29, 30, 31}) EXPECT_EQ(volumeSet(game, c), -1) << "channel " << c << " is left alone";
  EXPECT_EQ(game.attribute("Brightness").toInt(), 85);
  EXPECT_EQ(game.attribute("Cutscene").toString(), "false") << "a saved cut-scene never survives a start";
}

// Markers of a running game that a save stores never survive a start.
TEST_F(BootSplash, TheMarkersOfARunningGameAreResetAfterTheRestore) {
  save.write({{"Cutscene", true}, {"BackgroundMusic", "TitleScreen"}, {"Zooming", true}});
  GameHarness game(kSplash);
  EXPECT_EQ(game.attribute("Cutscene").toString(), "false");
  EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "none");
  EXPECT_EQ(game.attribute("Zooming").toString(), "false");
}

// An option changed on the title saves every game attribute, the title's music marker
// among them; the next start still plays the title's opening (sound 1071 on channel 3)
// and sets the music volumes.
TEST_F(BootSplash, TheTitlesOpeningPlaysAtTheStartAfterAnOptionWasSaved) {
  {
    GameHarness game(kSplash);
    game.enter(kTitle);
    game.shout("_customEvent_BGMBoxPressed");
    game.shout("_customEvent_BGMBoxPressed");
    ASSERT_EQ(save.stored("BackgroundMusic").toString(), "TitleScreen");
    ASSERT_EQ(save.stored("OPT_BGMEnabled").toString(), "true");
  }
  GameHarness game(kSplash);  // the next start, on the same store
  game.wait(6600);
  ASSERT_EQ(com::quentyl::behavior::Script::getCurrentScene(), kWarning);
  game.wait(1600);
  game.records.clear();
  game.click(240, 135);
  game.wait(1100);
  ASSERT_EQ(com::quentyl::behavior::Script::getCurrentScene(), kTitle);
  EXPECT_EQ(soundsPlayed(game, 3).size(), 1u);
  EXPECT_EQ(soundsPlayed(game, 3).at(0).substr(0, 9), "play 1071");
  for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(volumeSet(game, c), 1.0) << "music channel " << c;
}

TEST_F(BootSplash, WithoutAStoreTheVolumesFollowTheGameData) {
  GameHarness game(kSplash);
  EXPECT_EQ(volumeSet(game, 1), 1.0);
  EXPECT_EQ(volumeSet(game, 26), 1.0);
}

TEST_F(BootSplash, AClickLeavesAtOnceFadingTheSplashSounds) {
  GameHarness game(kSplash);
  game.wait(600);
  game.click(200, 100);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, kWarning);
  EXPECT_EQ(soundsPlayed(game, 10).back().substr(0, 7), "fadeOut");
  EXPECT_EQ(soundsPlayed(game, 11).back().substr(0, 7), "fadeOut");
  // Task A still reveals the third layer and grows the logo, but plays nothing while
  // the splash leaves; task B neither shakes nor plays.
  game.wait(600);
  EXPECT_EQ(soundsPlayed(game, 10).size(), 1u) << "only the fade-out";
  game.wait(600);
  EXPECT_FALSE(game.engine().isShaking);
  game.wait(400);
  EXPECT_EQ(com::quentyl::behavior::Script::getCurrentScene(), kWarning) << "after the click's 1.5 s fade-out";
}

TEST_F(BootSplash, AClickWhileATransitionRunsDoesNothing) {
  GameHarness game(kSplash);
  game.wait(4000);
  game.click(200, 100);
  ASSERT_EQ(game.records.switches.size(), 1u);
  game.wait(1100);
  ASSERT_EQ(game.records.switches.size(), 2u) << "task C asks for its switch at 5 s";
  EXPECT_EQ(game_testing::sinceInit(game.records.switches.back().at), 5000);
  game.click(200, 100);
  EXPECT_EQ(game.records.switches.size(), 2u) << "the click's fade-out still runs";
  game.wait(500);
  EXPECT_EQ(com::quentyl::behavior::Script::getCurrentScene(), kWarning)
      << "the click's switch holds; the timed one was refused";
}

}  // namespace
