// The title screen's start (scene 42): the scenery, the opening sound, the house that
// rises and the menu built when it arrives or at once at a click, the drifting clouds,
// and the ambience of the house's windows and the creatures among the trees.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"
#include "support/game/SceneTime.h"

namespace title_start_test {

using game_testing::ActorPtr;
using game_testing::GameHarness;
using game_testing::lookOf;

constexpr int32_t kTitle = 42;
const std::string kTitleScript = "SceneEvents_42";

// Reads a title-script field as an Actor; a field holding something else may come back empty,
// which is why the house is asserted non-null before it is used.
ActorPtr fieldActor(const GameHarness& game, const char* field) {
  return game.field(kTitleScript, field).as<com::quentyl::models::Actor>();
}

// Lists a channel's sound operations as "op id" (for example "play 1071"), or the bare op when the
// sound is negative, as with "stop"; volume changes are dropped, so the same list is expected with
// music on and off.
std::vector<std::string> opsOn(const GameHarness& game, int32_t channel) {
  std::vector<std::string> out;
  for (const auto& s : game.records.soundsOn(channel))
    if (s.op != "volume") out.push_back(s.op + (s.sound >= 0 ? " " + std::to_string(s.sound) : ""));
  return out;
}

class TitleStart : public ::testing::Test {
 protected:
  // Enters the title from the quiet scene after the test's set-up of attributes.
  GameHarness& enterTitle(const std::vector<std::pair<std::string, rt::Value>>& attributes = {}) {
    for (const auto& [name, value] : attributes) game.setAttribute(name, value);
    // Clearing after the attributes are set leaves only what entering the title records.
    game.records.clear();
    game.enter(kTitle);
    return game;
  }
  game_testing::SaveFixture save;
  GameHarness game{GameHarness::kQuietScene};
};

TEST_F(TitleStart, AnUndisturbedStartRaisesTheHouseAndBuildsTheMenuWhenItArrives) {
  enterTitle({{"Current_Scene", "null"}, {"BackgroundMusic", "none"}});
  auto house = fieldActor(game, "_House");
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(lookOf(house).y, 270);
  EXPECT_EQ(lookOf(fieldActor(game, "_HouseLight1")).alpha, 0);
  EXPECT_EQ(lookOf(fieldActor(game, "_WindowGhost")).alpha, 0);
  EXPECT_EQ(opsOn(game, 1), std::vector<std::string>{"stop"});
  EXPECT_EQ(opsOn(game, 3), std::vector<std::string>{"play 1071"});
  EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "TitleScreen");

  // The clouds are checked to be drifting left at 2 units per step by 0.3 s.
  game_testing::runUntil(game, 300);
  EXPECT_EQ(fieldActor(game, "_Clouds")->getXVelocity(), -2);
  game_testing::runUntil(game, 1490);
  EXPECT_EQ(lookOf(house).y, 270);
  game_testing::runUntil(game, 2000);
  // At 2.0 s the rise is 0.5 s into its 7.5 s, and it spans 245 units (270 down to 25), so y is
  // about 270 - 16.3 = 253.7, within one unit.
  EXPECT_NEAR(lookOf(house).y, 270 - 245 * 0.5 / 7.5, 1.0) << "the house rises from 1.5 s, for 7.5 s";
  game_testing::runUntil(game, 8980);
  EXPECT_EQ(game.field(kTitleScript, "_Pressed").toString(), "false");
  // Arrival is 1.5 s + 7.5 s = 9.0 s, so 8.98 s falls just before it and 9.01 s just after.
  game_testing::runUntil(game, 9010);
  EXPECT_EQ(game.field(kTitleScript, "_Pressed").toString(), "true") << "the house arrives after 7.5 s";
  ASSERT_EQ(opsOn(game, 2).size(), 1u);
  // Only the first nine characters are compared, so only the sound id after "play" is checked.
  EXPECT_EQ(opsOn(game, 2)[0].substr(0, 9), "play 1072");
  game_testing::runUntil(game, 10010);
  EXPECT_EQ(opsOn(game, 1).back().substr(0, 8), "loop 118") << "the title music, a second after the arrival";
  game_testing::runUntil(game, 10310);
  // The four menu pieces are present, one of each, 0.3 s after the title music starts.
  for (int32_t type : {77, 769, 771, 1139}) EXPECT_EQ(game.actorsOfType(type).size(), 1u) << type;
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::CONTINUE_BUTTON).empty())
      << "no saved game, no continue button";
  // The menu fades in, so shortly after it is built the New Game button is still under half
  // opacity.
  EXPECT_LT(lookOf(game.actorsOfType(scripts::SceneEvents_42::NEW_GAME_BUTTON)[0]).alpha, 0.5);
  game.wait(700);
  for (int32_t type : {77, 769, 771, 1139}) EXPECT_NEAR(lookOf(game.actorsOfType(type)[0]).alpha, 1, 1e-9) << type;
}

TEST_F(TitleStart, AClickAfterTheFirstSecondSkipsTheRiseAndShowsTheWholeMenu) {
  enterTitle({{"Current_Scene", "Scene_Studio"}});
  game.wait(500);
  game.click(200, 100);
  // Half a second in, the click comes before the one-second mark, so no menu exists yet.
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::NEW_GAME_BUTTON).empty()) << "a click before 1 s does nothing";
  game.wait(1500);
  game.click(200, 100);
  auto house = fieldActor(game, "_House");
  // The skip puts the house at 50; it keeps moving and reaches 25 a second later.
  EXPECT_NEAR(lookOf(house).y, 50, 1.0);
  for (int32_t type : {77, 42, 769, 771, 1139}) EXPECT_EQ(game.actorsOfType(type).size(), 1u) << type;
  EXPECT_EQ(lookOf(game.actorsOfType(scripts::SceneEvents_42::CONTINUE_BUTTON)[0]).alpha, 1);
  EXPECT_EQ(opsOn(game, 3).back().substr(0, 7), "fadeOut");
  // The opening sound on channel 3 is faded out with an amount of 4 when the rise is skipped.
  EXPECT_EQ(game.records.soundsOn(3).back().amount, 4.0);
  game.wait(1010);
  EXPECT_NEAR(lookOf(house).y, 25, 1.0);
  EXPECT_EQ(opsOn(game, 1).back().substr(0, 8), "loop 118");
  // The house has arrived, but the menu was built by the skip and is not built again.
  game.wait(2000);
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::NEW_GAME_BUTTON).size(), 1u);
}

// With the title music already named as the background, neither the music channel nor the
// opening-sound channel is touched.
TEST_F(TitleStart, TheOpeningSoundIsNotRestartedWhenTheTitleMusicPlays) {
  enterTitle({{"BackgroundMusic", "TitleScreen"}});
  EXPECT_TRUE(game.records.soundsOn(1).empty());
  EXPECT_TRUE(game.records.soundsOn(3).empty());
}

TEST_F(TitleStart, WithMusicOffTheOpeningSoundPlaysButNoVolumeIsRaised) {
  enterTitle({{"BackgroundMusic", "none"}, {"OPT_BGMEnabled", false}});
  EXPECT_EQ(opsOn(game, 1), std::vector<std::string>{"stop"});
  EXPECT_EQ(opsOn(game, 3), std::vector<std::string>{"play 1071"});
}

TEST_F(TitleStart, TheCloudsWrapToTheRightAtANewHeightAndSpeed) {
  enterTitle();
  auto clouds = fieldActor(game, "_Clouds");
  // Forcing x to -500 before each step makes every step wrap the clouds, so each of the 20 draws
  // of height and speed is checked against its range.
  for (int i = 0; i < 20; ++i) {
    clouds->setX(-500);
    game.step();
    EXPECT_GE(lookOf(clouds).x, 470);
    EXPECT_GE(lookOf(clouds).y, 18);
    EXPECT_LE(lookOf(clouds).y, 86);
    EXPECT_GE(clouds->getXVelocity(), -2.0);
    EXPECT_LE(clouds->getXVelocity(), -1.0);
  }
}

TEST_F(TitleStart, TheAmbienceActsOnlyOnceTheHouseHasArrived) {
  enterTitle();
  game.watch(kTitleScript, {"_RandomNumber"});
  // At 5.01 s the house is still rising and no draw has happened; by 10.01 s, about a second after
  // arrival, three have.
  game.wait(5010);
  EXPECT_TRUE(game.records.changesOf(kTitleScript, "_RandomNumber").empty()) << "the house still rises at 5 s";
  game.wait(5000);
  EXPECT_EQ(game.records.changesOf(kTitleScript, "_RandomNumber").size(), 3u);
  // Windows 1 and 2 follow the last draw, at different moments within 1.5 s.
  game.wait(1500);
  const double last = scripts::kit::numberOf(game.field(kTitleScript, "_RandomNumber"));
  // A last draw of 4 or 5 (above 3, up to 5) lights windows 1 and 2; any other draw leaves them
  // dark.
  const double lit = last > 3 && last <= 5 ? 1 : 0;
  EXPECT_EQ(lookOf(fieldActor(game, "_HouseLight1")).alpha, lit);
  EXPECT_EQ(lookOf(fieldActor(game, "_HouseLight2")).alpha, lit);
  game.wait(2600);
  // Seven is one ambience tick's worth of creature chances.
  EXPECT_LE(game.actorsOfType(scripts::SceneEvents_42::CREATURE_TYPE).size(), 7u);
}

// A creature lives at most 4.4 s (its own script recycles it), so those alive at any
// moment come from the last two ambience ticks' seven chances each.
TEST_F(TitleStart, OverManyRunsWindowThreeFlickersAndCreaturesComeAndGo) {
  enterTitle();
  // Starting at 9.1 s puts every step of the loop after the house's arrival.
  game.wait(9100);
  size_t most = 0;
  bool ghostShown = false;
  for (int run = 0; run < 12; ++run) {
    for (int t = 0; t < 500; ++t) {
      game.step();
      if (lookOf(fieldActor(game, "_WindowGhost")).alpha > 0.5) ghostShown = true;
      const size_t creatures = game.actorsOfType(scripts::SceneEvents_42::CREATURE_TYPE).size();
      // Fourteen is two ticks of seven chances each, the most that can be alive together.
      EXPECT_LE(creatures, 14u);
      most = std::max(most, creatures);
    }
  }
  EXPECT_GT(most, 0u);
  // The ghost counts as shown once its opacity passes one half on any step of the 6000.
  EXPECT_TRUE(ghostShown) << "twelve runs with the seeded source draw a six at least once";
}

}  // namespace title_start_test
