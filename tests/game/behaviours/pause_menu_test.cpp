// The rooms' pause menu (Design_77_77_PauseBehaviour2 as "Pause_Behaviour2" in the
// sample room 9836): the Escape toggle with its shade, panel and sliding buttons, what
// a pause freezes, and the buttons that answer only after their first 300 ms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "runtime/Function.h"
#include "support/game/FrontEndChecks.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace pause_menu_test {

using com::quentyl::behavior::Script;
using game_testing::clickAt;
using game_testing::GameHarness;
using game_testing::liveCount;
using game_testing::lookOf;
using game_testing::pointAt;

constexpr int32_t kPauseRoom = 9836;
// These are the actor type ids of the shade, the panel and the resume, save and quit buttons that
// the pause menu creates in this room.
constexpr int32_t kShade = 381, kPanel = 75, kResume = 90, kSave = 92, kQuit = 94;
// Two actor types placed in this room: a pause freezes the first, while the second keeps moving
// and running its tasks.
constexpr int32_t kDrifter = 9110, kSteadyDrifter = 9111;
const std::string kPause = "Pause_Behaviour2";

// Unlike the older behaviour's helper, this one steps a single frame after the press and after the
// release, and checks nothing in between.
void tapEscape(GameHarness& game) {
  game.pressKey("Escape");
  game.step();
  game.releaseKey("Escape");
  game.step();
}

TEST(PauseMenu, EscapeLetGoPausesWithTheMenuSlidingInAndAgainResumes) {
  GameHarness game(kPauseRoom);
  game.wait(100);
  game.pressKey("Escape");
  // Holding Escape for 200 ms without letting go must not pause, because the toggle answers the
  // release.
  game.wait(200);
  EXPECT_FALSE(game.engine().isPaused()) << "a press alone does nothing";
  game.releaseKey("Escape");
  game.step();
  ASSERT_TRUE(game.engine().isPaused());
  ASSERT_EQ(liveCount(game, kShade), 1u);
  // The shade starts fully transparent and fades in, reaching an alpha of 0.6 after the longer
  // wait below.
  EXPECT_NEAR(lookOf(game.actorsOfType(kShade)[0]).alpha, 0, 0.01);
  EXPECT_EQ(game.field(kPause, "_MenuOnScreen").toBool(), true);
  // Waiting a little past the 300 ms slide lets every piece reach its resting place before
  // positions are read.
  game.wait(310);
  const struct {
    int32_t type;
    double x, y;
  } placed[] = {{kPanel, 50, 0}, {kResume, 180, 38}, {kSave, 165, 87}, {kQuit, 166, 137}};
  for (const auto& p : placed) {
    ASSERT_EQ(liveCount(game, p.type), 1u) << p.type;
    EXPECT_NEAR(lookOf(game.actorsOfType(p.type)[0]).x, p.x, 0.01) << p.type;
    // Simple-physics moves may leave the last half pixel.
    EXPECT_NEAR(lookOf(game.actorsOfType(p.type)[0]).y, p.y, 0.5) << p.type;
  }
  game.wait(1800);
  EXPECT_NEAR(lookOf(game.actorsOfType(kShade)[0]).alpha, 0.6, 0.01) << "the shade darkens during the pause";

  tapEscape(game);
  EXPECT_FALSE(game.engine().isPaused());
  // Resuming leaves none of the shade, panel or buttons live, so they are removed rather than
  // hidden.
  for (int32_t type : {kShade, kPanel, kResume, kSave, kQuit}) EXPECT_EQ(liveCount(game, type), 0u) << type;
  EXPECT_FALSE(game.field(kPause, "_MenuOnScreen").toBool());
  EXPECT_TRUE(game.records.sounds.empty()) << "pausing plays no sound";
}

TEST(PauseMenu, APauseFreezesOwnerlessTasksAndPausableActorsOnly) {
  GameHarness game(kPauseRoom);
  auto drifter = game.actorsOfType(kDrifter).at(0);
  auto steady = game.actorsOfType(kSteadyDrifter).at(0);
  drifter->setXVelocity(10);
  steady->setXVelocity(10);
  int ownerless = 0, ownedBySteady = 0, ownedByDrifter = 0;
  // Three tasks run every 100 ms: one without an owner and one owned by each drifter. Their
  // counters show which tasks a pause holds back.
  Script::runPeriodically(100, rt::fn([&] { ++ownerless; }), nullptr);
  Script::runPeriodically(100, rt::fn([&] { ++ownedBySteady; }), steady);
  Script::runPeriodically(100, rt::fn([&] { ++ownedByDrifter; }), drifter);
  // After 200 ms each counter stands at 2, so before is 2 for all three counters.
  game.wait(200);
  game.say(kPause, "_customEvent_PausePressed");
  const double drifterX = drifter->getX(false), steadyX = steady->getX(false);
  const int before = ownerless;
  // Over 1000 ms of pause, a task that keeps running fires 10 times, hence before + 10 for the
  // steady drifter's task.
  game.wait(1000);
  EXPECT_EQ(ownerless, before) << "a task without an owner waits";
  EXPECT_EQ(ownedByDrifter, before) << "a task of a paused actor waits";
  EXPECT_EQ(ownedBySteady, before + 10) << "a task of an actor that is not paused runs on";
  // The frozen drifter's x must not change at all, while the steady one keeps moving through the
  // pause.
  EXPECT_DOUBLE_EQ(drifter->getX(false), drifterX);
  EXPECT_GT(steady->getX(false), steadyX + 50);
  game.say(kPause, "_customEvent_PausePressed");
  game.wait(200);
  // In the 200 ms after resuming, the ownerless task fires twice more.
  EXPECT_EQ(ownerless, before + 2);
  EXPECT_GT(drifter->getX(false), drifterX);
}

TEST(PauseMenu, AToggleDuringAZoomIsIgnoredEitherWay) {
  GameHarness game(kPauseRoom);
  // While the Zooming attribute is true, a toggle neither pauses the game nor, as the second half
  // shows, resumes it.
  game.setAttribute("Zooming", true);
  tapEscape(game);
  EXPECT_FALSE(game.engine().isPaused());
  EXPECT_EQ(liveCount(game, kShade), 0u);
  // Pausing happens with zoom off, then zoom goes on before the second toggle, which must leave
  // the pause in place.
  game.setAttribute("Zooming", false);
  game.say(kPause, "_customEvent_PausePressed");
  game.setAttribute("Zooming", true);
  game.say(kPause, "_customEvent_PausePressed");
  EXPECT_TRUE(game.engine().isPaused()) << "nor does a zoom let the game resume";
}

TEST(PauseMenu, AToggleDuringASceneTransitionIsIgnored) {
  GameHarness game(kPauseRoom);
  // Switching to the same room with one-unit fades, followed by one step, makes the toggle land
  // during the transition.
  Script::switchScene(kPauseRoom, Script::createFadeOut(1), Script::createFadeIn(1));
  game.step();
  game.say(kPause, "_customEvent_PausePressed");
  EXPECT_FALSE(game.engine().isPaused());
  EXPECT_EQ(liveCount(game, kShade), 0u);
}

TEST(PauseMenu, TheResumeButtonAnswersOnlyAfterItsFirstThreeHundredMilliseconds) {
  GameHarness game(kPauseRoom);
  game.say(kPause, "_customEvent_PausePressed");
  // At 100 ms the buttons are still inside their first 300 ms, so a hover and a click on resume
  // give no sound and do not resume.
  game.wait(100);
  pointAt(game, 200, 40);
  clickAt(game, 200, 40);
  EXPECT_TRUE(game.engine().isPaused());
  // Channel 12 carries the hover sound and channel 15 the click sound, as the later checks show.
  EXPECT_TRUE(game.records.soundsOn(12).empty()) << "no hover feedback yet";
  EXPECT_TRUE(game.records.soundsOn(15).empty());
  game.wait(300);
  // Pointing away and back produces a fresh enter over the button, because the pointer already sat
  // on it during the dead time.
  pointAt(game, 300, 250);
  pointAt(game, 200, 50);
  ASSERT_EQ(game.records.soundsOn(12).size(), 1u);
  EXPECT_EQ(game.records.soundsOn(12)[0].sound, 1169);
  clickAt(game, 200, 50);
  EXPECT_EQ(game.records.soundsOn(15).at(0).sound, 767);
  EXPECT_FALSE(game.engine().isPaused()) << "a click resumes";
  EXPECT_EQ(liveCount(game, kResume), 0u);
}

TEST(PauseMenu, TheSaveButtonWithoutSavingAllowedShowsItsOtherLookAndDoesNothing) {
  GameHarness game(kPauseRoom);
  // With saving off, the save button shows Animation 1, and a click opens no save menu and plays
  // neither the channel 13 nor the channel 15 sound.
  game.setAttribute("Can_Save", false);
  game.say(kPause, "_customEvent_PausePressed");
  game.wait(400);
  auto save = game.actorsOfType(kSave).at(0);
  EXPECT_EQ(save->getAnimation(), "Animation 1");
  pointAt(game, 200, 95);
  clickAt(game, 200, 95);
  EXPECT_FALSE(game.field(kPause, "_SaveMenuOpen").toBool());
  EXPECT_TRUE(game.records.soundsOn(13).empty());
  EXPECT_TRUE(game.records.soundsOn(15).empty());

  // Once Can_Save turns on while the menu is up, a fresh hover switches the look to Animation 2
  // and a click opens the save menu. The button therefore reads the attribute again when it is
  // used.
  game.setAttribute("Can_Save", true);
  pointAt(game, 200, 150);
  pointAt(game, 200, 95);
  EXPECT_EQ(save->getAnimation(), "Animation 2");
  clickAt(game, 200, 95);
  EXPECT_TRUE(game.field(kPause, "_SaveMenuOpen").toBool());
}

TEST(PauseMenu, TheQuitButtonStopsTheSoundsClearsTheLinesResumesAndLeavesForTheTitle) {
  GameHarness game(kPauseRoom);
  // A dialogue line is set so the test can see Quit clear both Dialog and Dialog2 to "none".
  game.setAttribute("Dialog", "A line");
  game.say(kPause, "_customEvent_PausePressed");
  game.wait(400);
  pointAt(game, 200, 145);
  clickAt(game, 200, 145);
  EXPECT_FALSE(game.engine().isPaused());
  EXPECT_EQ(game.attribute("Dialog").toString(), "none");
  EXPECT_EQ(game.attribute("Dialog2").toString(), "none");
  // Quit's last record on channel 0 is a stop.
  EXPECT_EQ(game.records.soundsOn(0).back().op, "stop");
  // The scene switch comes after a delay: 600 ms later the latest switch targets scene 42.
  game.wait(600);
  ASSERT_FALSE(game.records.switches.empty());
  EXPECT_EQ(game.records.switches.back().scene, 42);
}

}  // namespace pause_menu_test
