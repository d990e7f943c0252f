// The four intro story slides (scenes 43 to 46): their timelines at exact steps, the
// text groups fading in and out, the Skip button, and how each slide leaves.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::DrawnText;
using game_testing::GameHarness;
using game_testing::pointAt;
using game_testing::runUntil;
using game_testing::SceneSwitch;
using game_testing::sinceInit;

// The name of the scene's behaviour, as used to watch, read or disable its fields.
std::string behaviourOf(int32_t scene) { return "SceneEvents_" + std::to_string(scene); }

struct SlideCase {
  int32_t scene;
  int32_t skipButton;
  // (time, stage) of every stage the timeline sets after the start.
  std::vector<std::pair<double, double>> stages;
  // (time, value) of every change of _CanSkip.
  std::vector<std::pair<double, bool>> canSkip;
  // The expected switch; its time is also where the run stops, so the stages are checked up to the
  // exit.
  SceneSwitch leaves;
};

class SlideTimeline : public testing::TestWithParam<SlideCase> {};

TEST_P(SlideTimeline, RaisesItsStagesAndLeavesOnTime) {
  const SlideCase& c = GetParam();
  GameHarness game(c.scene);
  // Watching records every change of both fields with its time, so the timeline can be compared
  // step for step.
  game.watch(behaviourOf(c.scene), {"_Status", "_CanSkip"});
  const double leaveAt = c.leaves.at;
  runUntil(game, leaveAt);

  std::vector<std::pair<double, double>> stages;
  // Changes at time 0 are the initial values and are dropped; only stages set later are compared.
  for (auto& ch : game.records.changesOf(behaviourOf(c.scene), "_Status"))
    if (ch.at > 0) stages.emplace_back(sinceInit(ch.at), ch.value.toFloat());
  EXPECT_EQ(stages, c.stages);
  std::vector<std::pair<double, bool>> canSkip;
  for (auto& ch : game.records.changesOf(behaviourOf(c.scene), "_CanSkip"))
    canSkip.emplace_back(sinceInit(ch.at), ch.value.toBool());
  EXPECT_EQ(canSkip, c.canSkip);

  ASSERT_EQ(game.records.switches.size(), 1u);
  const SceneSwitch& s = game.records.switches[0];
  EXPECT_EQ(s.scene, c.leaves.scene);
  EXPECT_EQ(sinceInit(s.at), leaveAt);
  EXPECT_EQ(s.leaveSeconds, c.leaves.leaveSeconds);
  EXPECT_EQ(s.enterSeconds, c.leaves.enterSeconds);
}

// E.g. slide 43 raises stages 1 to 8 from 18 s to 55 s, becomes skippable at 6 s and leaves for 44
// at 58 s with no fades; slide 46 leaves for 111 at 30 s with a 5 s leave and a 0.5 s enter.
INSTANTIATE_TEST_SUITE_P(
    Slides, SlideTimeline,
    testing::Values(
        SlideCase{43,
                  2,
                  {{18000, 1}, {28000, 2}, {38000, 3}, {46000, 4}, {50000, 5}, {53000, 6}, {54000, 7}, {55000, 8}},
                  {{6000, true}},
                  {44, 58000, 0, 0}},
        SlideCase{44,
                  2,
                  {{4000, 1}, {10500, 2}, {16000, 3}, {22000, 4}, {24000, 5}, {26000, 6}},
                  {{30000, false}},
                  {45, 30000, 1, 1}},
        SlideCase{45,
                  4,
                  {{4000, 1}, {12000, 2}, {20000, 3}, {24000, 4}, {26000, 5}, {28000, 6}},
                  {{1000, true}, {32000, false}},
                  {46, 32000, 1, 1}},
        SlideCase{46,
                  4,
                  {{4000, 1}, {12000, 2}, {20000, 3}, {22000, 4}, {24000, 5}},
                  {{1000, true}, {26000, false}},
                  {111, 30000, 5, 0.5}}));

// ---- The first slide's start ----------------------------------------------------

TEST(IntroSlideOne, StartsTheIntroMusicAndHidesItsSkipButtonUntilFiveSeconds) {
  // Starting on a quiet scene lets the sound option be set before the slide starts.
  GameHarness game(GameHarness::kQuietScene);
  game.setAttribute("OPT_SFXEnabled", true);
  game.enter(43);
  std::vector<std::tuple<std::string, int32_t, int32_t>> ops;
  for (auto& op : game.records.sounds) ops.emplace_back(op.op, op.channel, op.sound);
  // The music channel is stopped first, then sound 347 on channel 11 and the intro music 346 on
  // channel 1.
  EXPECT_EQ(ops, (std::vector<std::tuple<std::string, int32_t, int32_t>>{
                     {"stop", 1, -1}, {"play", 11, 347}, {"play", 1, 346}}));
  EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "Intro");
  auto skip = Script::getActor(2);
  ASSERT_TRUE(skip);
  // One step so the hiding done at entry shows in the alphas.
  game.step();
  EXPECT_EQ(skip->alpha(), 0);
  EXPECT_EQ(Script::engine->getLayer(1, "Phone")->alpha(), 0);
  EXPECT_EQ(Script::engine->getLayer(1, "Back")->alpha(), 0);
  game.wait(5490);
  // About half visible at 5.5 s, full at 6 s together with the Back layer.
  EXPECT_NEAR(skip->alpha(), 0.5, 0.02);
  game.wait(510);
  EXPECT_EQ(skip->alpha(), 1);
  EXPECT_EQ(Script::engine->getLayer(1, "Back")->alpha(), 1);
}

// ---- Text groups ---------------------------------------------------------------

// The first line of group 1 of slide 1 as drawn in the last draw pass (none: text "").
DrawnText groupOneLine(const GameHarness& game) {
  // Matched by the group's first line; the default DrawnText has empty text, which the caller uses
  // to mean "not drawn".
  for (auto& t : game.records.textsDrawn())
    if (t.text == "It all started with that phone call...") return t;
  return {};
}

TEST(IntroSlideText, AGroupFadesInFromItsStageAndOutFromItsFadeOutStage) {
  GameHarness game(43);
  runUntil(game, 17990);
  EXPECT_EQ(groupOneLine(game).text, "") << "not drawn before stage 1";
  runUntil(game, 18000);
  DrawnText first = groupOneLine(game);
  // The group starts at (10, 10) on the "Skip" layer with alpha 0.
  EXPECT_EQ(first.layer, "Skip");
  EXPECT_EQ(first.font, 1150);
  EXPECT_EQ(first.x, 10);
  EXPECT_EQ(first.y, 10);
  EXPECT_EQ(first.alpha, 0);

  // Fully in well within a second: counter 21, opacity 1.05, 4.2 units lower.
  game.wait(1000);
  DrawnText in = groupOneLine(game);
  // Each run adds 0.05 alpha and 0.2 units of y: after 21 runs alpha is 21 × 0.05 = 1.05 and y is
  // 10 + 21 × 0.2 = 14.2.
  EXPECT_DOUBLE_EQ(in.alpha, 1.05);
  EXPECT_DOUBLE_EQ(in.y, 14.2);
  EXPECT_EQ(game.field(behaviourOf(43), "_counter1").toFloat(), 21);
  // The other groups wait for their stages.
  EXPECT_EQ(game.records.textsDrawn().size(), 1u);

  // Stage 5 at 50 s: group 1 fades out to -1 and stays there.
  runUntil(game, 50000);
  EXPECT_DOUBLE_EQ(groupOneLine(game).alpha, 1.05) << "the fade-out starts one interval later";
  game.wait(1000);
  // The counter falls to -1, so alpha is -1 × 0.05 = -0.05.
  EXPECT_DOUBLE_EQ(groupOneLine(game).alpha, -0.05);
  EXPECT_EQ(game.field(behaviourOf(43), "_counter1").toFloat(), -1);
  game.wait(2000);
  // Two seconds later it is still -1: the fade-out stops at its bound.
  EXPECT_EQ(game.field(behaviourOf(43), "_counter1").toFloat(), -1);
}

TEST(IntroSlideText, FadeTasksAtTheirBoundEndSoTheirNumberStaysBounded) {
  GameHarness game(44);
  game.wait(27000);  // all three groups drawn, two fading out, one fading in
  // Fewer than 80 tasks at 27 s and again at 29 s shows the fade tasks end at their bound instead
  // of piling up.
  const int32_t tasks = game.engine().tasks->length();
  EXPECT_LT(tasks, 80);
  game.wait(2000);
  EXPECT_LT(game.engine().tasks->length(), 80);
}

TEST(IntroSlideText, TheLastSlidesThirdGroupStaysFullyVisibleAsTheSlideFadesOut) {
  GameHarness game(46);
  game.wait(30000);
  bool found = false;
  for (auto& t : game.records.textsDrawn())
    if (t.text == "I was about to face...") {
      found = true;
      // The third group keeps its final alpha of 1.05 on layer "Menu2" at the slide's exit.
      EXPECT_DOUBLE_EQ(t.alpha, 1.05);
      EXPECT_EQ(t.layer, "Menu2");
    }
  EXPECT_TRUE(found);
}

TEST(IntroSlideText, ADisabledSlideDrawsNothingButItsTimelineStillLeaves) {
  GameHarness game(45);
  // With the behaviour disabled no text is recorded at all, yet _Status reaches 6 and the switch
  // to 46 still comes at 32 s.
  game.disable(behaviourOf(45));
  game.wait(32000);
  EXPECT_TRUE(game.records.texts.empty());
  EXPECT_EQ(game.field(behaviourOf(45), "_Status").toFloat(), 6);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 46);
}

// ---- Sounds of the last slide ---------------------------------------------------

TEST(IntroSlideFour, PlaysItsSoundsTheSecondOnlyWithSoundEffectsOn) {
  // Run once with sound effects on and once off; only sound 1185 differs.
  for (bool sfx : {true, false}) {
    GameHarness game(GameHarness::kQuietScene);
    game.setAttribute("OPT_SFXEnabled", sfx);
    game.enter(46);
    runUntil(game, 30000);
    std::vector<std::tuple<double, int32_t, int32_t>> played;
    for (auto& op : game.records.sounds)
      if (op.op == "play") played.emplace_back(sinceInit(op.at), op.channel, op.sound);
    // The second sound's task is scheduled by the 4000 ms one: 3000 ms on, less a step.
    std::vector<std::tuple<double, int32_t, int32_t>> expected = {{4000, 10, 345}};
    // Sound 1185 on channel 11 at 6990 ms, that is 4000 + 3000 - 10 with steps of 10 ms.
    if (sfx) expected.emplace_back(6990, 11, 1185);
    // Sound 427 on channel 11 plays at the 30 s exit in both runs.
    expected.emplace_back(30000, 11, 427);
    EXPECT_EQ(played, expected) << "OPT_SFXEnabled " << sfx;
    EXPECT_EQ(game.attribute("Current_Scene").toString(), "Intro_Scene04");
    EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Hall01_Intro");
  }
}

// ---- Skip -----------------------------------------------------------------------

// The Skip button lies at (430, 250) on the text layer, 40 by 14.
constexpr double kSkipX = 450, kSkipY = 257;

void clickSkip(GameHarness& game) {
  // The pointer is brought over the button first, so the press lands on it.
  pointAt(game, kSkipX, kSkipY);
  game.click(kSkipX, kSkipY);
}

TEST(IntroSkip, TheFirstSlidesSkipActsOnlyFromSixSeconds) {
  GameHarness game(43);
  // At 5.8 s the click is refused and does not even set _Pressed.
  runUntil(game, 5800);
  clickSkip(game);
  EXPECT_TRUE(game.records.switches.empty());
  EXPECT_FALSE(game.field(behaviourOf(43), "_Pressed").toBool());
  runUntil(game, 6100);
  clickSkip(game);
  ASSERT_EQ(game.records.switches.size(), 1u);
  const SceneSwitch& s = game.records.switches[0];
  EXPECT_EQ(s.scene, 111);
  // Skip leaves for 111 with a 2 s leave and 0.5 s enter, keeps Next_Scene on the hall and
  // restores the button's look.
  EXPECT_EQ(s.leaveSeconds, 2);
  EXPECT_EQ(s.enterSeconds, 0.5);
  EXPECT_EQ(game.attribute("Current_Scene").toString(), "Intro_Scene01");
  EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Hall01_Intro");
  EXPECT_EQ(Script::getActor(2)->getAnimation(), "Animation 0");
}

TEST(IntroSkip, SkipOnTheSecondSlideActsFromItsFirstFrame) {
  GameHarness game(44);
  // The second slide takes Skip on its very first frame.
  clickSkip(game);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 111);
  EXPECT_EQ(game.attribute("Current_Scene").toString(), "Intro_Scene02");
}

TEST(IntroSkip, TheLastSlidesSkipFadesAwayAndStopsActingAtTwentySixSeconds) {
  GameHarness game(46);
  // From 26 s _CanSkip is false, so the click does nothing, and the button has faded to 0 two
  // seconds later.
  runUntil(game, 26000);
  clickSkip(game);
  EXPECT_TRUE(game.records.switches.empty());
  game.wait(2000);
  EXPECT_EQ(Script::getActor(4)->alpha(), 0);
}

TEST(IntroSkip, PressingShowsThePressedLookAndSlidingOffCancels) {
  GameHarness game(45);
  game.wait(2000);
  auto button = Script::getActor(4);
  pointAt(game, kSkipX, kSkipY);
  // Pressing over the button shows Animation 1 and sets _Pressed; moving off restores the look,
  // and releasing off clears _Pressed without a switch.
  game.pressMouse(kSkipX, kSkipY);
  game.step();
  EXPECT_EQ(button->getAnimation(), "Animation 1");
  EXPECT_TRUE(game.field(behaviourOf(45), "_Pressed").toBool());
  pointAt(game, 200, 100);
  EXPECT_EQ(button->getAnimation(), "Animation 0");
  game.releaseMouse(200, 100);
  game.step();
  EXPECT_FALSE(game.field(behaviourOf(45), "_Pressed").toBool());

  // Pressed elsewhere and released over the button: nothing.
  game.pressMouse(200, 100);
  game.step();
  pointAt(game, kSkipX, kSkipY);
  game.releaseMouse(kSkipX, kSkipY);
  game.step();
  EXPECT_TRUE(game.records.switches.empty());
}

TEST(IntroSkip, ATimelineSwitchDuringAnAcceptedSkipsFadeOutIsIgnored) {
  GameHarness game(44);
  // Skip at 29 s is accepted; the timeline's own switch to 45 at 30 s is recorded but marked
  // ignored.
  runUntil(game, 29000);
  clickSkip(game);
  runUntil(game, 30000);
  ASSERT_EQ(game.records.switches.size(), 2u);
  EXPECT_EQ(game.records.switches[0].scene, 111);
  EXPECT_FALSE(game.records.switches[0].ignored);
  EXPECT_EQ(game.records.switches[1].scene, 45);
  EXPECT_TRUE(game.records.switches[1].ignored);
  runUntil(game, 31500);  // the Skip's 2 s fade-out is over; scene 111 lasts 700 ms
  // At 31.5 s the loading scene 111 is current and shown.
  EXPECT_EQ(game.sceneName(), "Scene_IntroLoading");
}

}  // namespace
