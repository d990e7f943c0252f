// The menu actors of the title screen, each placed alone in a room: the five main-menu
// buttons, the option boxes and brightness buttons of the settings, and the yes and no
// buttons with their answer routed by the scene's name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Resources.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::ActorPtr;
using game_testing::GameHarness;
using game_testing::lookOf;

constexpr int32_t kRoom = 9842;  // a furnished room without a script

// The actor of the type with its top-left corner at (100, 100) on the room's layer.
ActorPtr place(int32_t type, const char* layer = "Front") {
  // A null actor for an unknown type is reported with the type's number, so the failing case of a
  // loop can be told apart.
  auto actor = scripts::kit::createOnLayer(type, 100, 100, layer);
  EXPECT_NE(actor, nullptr) << "type " << type;
  return actor;
}

// The messages sent to the scene since the mark: "shout <name>" or "say <to> <name>".
std::vector<std::string> messagesSince(const GameHarness& game, size_t mark) {
  std::vector<std::string> out;
  // The mark is a record count taken earlier; 0 lists every message of the harness.
  for (size_t i = mark; i < game.records.messages.size(); ++i) {
    const auto& m = game.records.messages[i];
    out.push_back(m.to.empty() ? "shout " + m.name : "say " + m.to + " " + m.name);
  }
  return out;
}

std::vector<std::string> soundsSince(const GameHarness& game, size_t mark) {
  // Only "play" records count, written "<sound> on <channel>", e.g. "767 on 15"; other operations
  // are skipped.
  std::vector<std::string> out;
  for (size_t i = mark; i < game.records.sounds.size(); ++i) {
    const auto& s = game.records.sounds[i];
    if (s.op == "play") out.push_back(std::to_string(s.sound) + " on " + std::to_string(s.channel));
  }
  return out;
}

// Points at (x, y), then presses and releases there.
void clickOn(GameHarness& game, double x, double y) {
  game_testing::pointAt(game, x, y);
  game.click(x, y);
}

// The horizontal scale of the actor's look: 1.1 while a press holds a button, 1.0 once it ends.
double scaleOf(const ActorPtr& a) { return lookOf(a).scaleX; }

// hoverChannel is the channel where the hover sound 1169 must play, and hover the animation shown
// while the button is pointed at.
struct MenuButtonCase {
  int32_t type;
  const char* message;
  int32_t hoverChannel;
  const char* hover;
};
const MenuButtonCase kMenuButtons[] = {
    {77, "_customEvent_NewGamePressed", 12, "Animation 1"}, {42, "_customEvent_ContinuePressed", 13, "Animation 1"},
    {769, "_customEvent_SettingsPressed", 12, "Hover"},     {1139, "_customEvent_CreditsPressed", 13, "Hover"},
    {771, "_customEvent_QuitPressed", 14, "Animation 1"},
};

class MenuButtons : public ::testing::Test {
 protected:
  // Each test constructs its own SaveFixture before its body runs and destroys it after.
  game_testing::SaveFixture save;
};

TEST_F(MenuButtons, AClickOnAMainMenuButtonGivesItsFeedbackAndShoutsItsMessageOnce) {
  for (const auto& c : kMenuButtons) {
    GameHarness game(kRoom);
    auto button = place(c.type);
    // (110, 105) lies inside the button placed with its corner at (100, 100).
    game_testing::pointAt(game, 110, 105);
    EXPECT_EQ(soundsSince(game, 0), std::vector<std::string>{"1169 on " + std::to_string(c.hoverChannel)}) << c.type;
    EXPECT_EQ(button->getAnimation(), c.hover);
    // Marks taken after the hover so the press and release are measured alone.
    const size_t sounds = game.records.sounds.size(), messages = game.records.messages.size();
    game.pressMouse(110, 105);
    game.step();
    EXPECT_EQ(soundsSince(game, sounds), std::vector<std::string>{"767 on 15"});
    // Traced per button: the hover plays 1169 on its channel, the press plays 767 on 15 and grows
    // the button to 1.1 within 110 ms, the release shouts once and plays nothing, and 110 ms later
    // the scale is back at 1.0.
    game.wait(110);
    EXPECT_NEAR(scaleOf(button), 1.1, 1e-9);
    game.releaseMouse(110, 105);
    game.step();
    EXPECT_EQ(messagesSince(game, messages), std::vector<std::string>{"shout " + std::string(c.message)});
    EXPECT_EQ(soundsSince(game, sounds).size(), 1u) << "a release plays nothing";
    game.wait(110);
    EXPECT_NEAR(scaleOf(button), 1.0, 1e-9);
  }
}

TEST_F(MenuButtons, APressThatLeavesTheButtonSendsNothing) {
  GameHarness game(kRoom);
  auto settings = place(769);
  game_testing::pointAt(game, 110, 105);
  game.pressMouse(110, 105);
  game.step();
  // Leaving while still pressed undoes the press: within 110 ms the scale is back to 1.0 and the
  // look to "Animation 0", and the release outside shouts nothing.
  game_testing::pointAt(game, 300, 30);
  game.wait(110);
  EXPECT_NEAR(scaleOf(settings), 1.0, 1e-9);
  EXPECT_EQ(settings->getAnimation(), "Animation 0");
  game.releaseMouse(300, 30);
  game.step();
  EXPECT_TRUE(messagesSince(game, 0).empty());

  // A press elsewhere dragged onto the button and released there: nothing either.
  auto credits = place(1139);
  game.pressMouse(300, 30);
  game.step();
  game_testing::pointAt(game, 110, 105);
  game.releaseMouse(110, 105);
  game.step();
  EXPECT_TRUE(messagesSince(game, 0).empty());
}

TEST_F(MenuButtons, ANotClickableButtonGivesNoFeedbackAndReportsNoClick) {
  GameHarness game(kRoom);
  auto quit = place(771);
  // Not clickable, the button shows no hover look and plays no sound, yet the press still grows it
  // to 1.1 and the release shrinks it back.
  quit->shout("_customEvent_MakeNotClickable", nullptr);
  game_testing::pointAt(game, 110, 105);
  EXPECT_EQ(quit->getAnimation(), "Animation 0");
  game.pressMouse(110, 105);
  game.step();
  game.wait(110);
  EXPECT_TRUE(soundsSince(game, 0).empty());
  EXPECT_NEAR(scaleOf(quit), 1.1, 1e-9);
  game.releaseMouse(110, 105);
  game.step();
  EXPECT_TRUE(messagesSince(game, 0).empty());
  game.wait(110);
  EXPECT_NEAR(scaleOf(quit), 1.0, 1e-9) << "the release still ends the press";
  // Clickable again, the next click reports.
  quit->shout("_customEvent_MakeClickable", nullptr);
  game.pressMouse(110, 105);
  game.step();
  game.releaseMouse(110, 105);
  game.step();
  EXPECT_EQ(messagesSince(game, 0), std::vector<std::string>{"shout _customEvent_QuitPressed"});
}

TEST_F(MenuButtons, AnOptionBoxShowsItsOptionAndReportsItsClick) {
  GameHarness game(kRoom);
  game.setAttribute("OPT_BGMEnabled", true);
  // Type 775 starts transparent and is opaque within 110 ms. After SetPropertyBGM, EvalState reads
  // OPT_BGMEnabled, so false shows "Off"; a click plays 767 on 15 and 768 on 16 and shouts the
  // box's message.
  auto box = place(775);
  EXPECT_EQ(lookOf(box).alpha, 0) << "it fades in";
  box->shout("_customEvent_SetPropertyBGM", nullptr);
  box->shout("_customEvent_On", nullptr);
  EXPECT_EQ(box->getAnimation(), "On");
  game.wait(110);
  EXPECT_NEAR(lookOf(box).alpha, 1, 1e-9);
  clickOn(game, 105, 103);
  EXPECT_EQ(soundsSince(game, 0), (std::vector<std::string>{"767 on 15", "768 on 16"}));
  EXPECT_EQ(messagesSince(game, 0), std::vector<std::string>{"shout _customEvent_BGMBoxPressed"});
  game.setAttribute("OPT_BGMEnabled", false);
  box->shout("_customEvent_EvalState", nullptr);
  EXPECT_EQ(box->getAnimation(), "Off");
}

// A box starts with its first look, "On"; an option that is off shows "Off" once the
// box evaluates it, 100 ms after its creation, even when its creator sent no look.
TEST_F(MenuButtons, AnOptionBoxShowsItsStateAHundredMillisecondsAfterItsCreation) {
  struct Case {
    const char* setUp;
    const char* attribute;
    const char* message;
  };
  // With a property set the box evaluates 100 ms after creation: "On" at 90 ms, "Off" at 110.
  // Without one it stays "On", and its click shouts nothing though both sounds play.
  for (const Case& c : {Case{"_customEvent_SetPropertySFX", "OPT_SFXEnabled", "_customEvent_SFXBoxPressed"},
                        Case{"_customEvent_SetPropertyPath", "OPT_Path", "_customEvent_PathBoxPressed"},
                        Case{nullptr, "OPT_SFXEnabled", nullptr}}) {
    GameHarness game(kRoom);
    game.setAttribute(c.attribute, false);
    auto box = place(775);
    if (c.setUp) box->shout(c.setUp, nullptr);
    game.wait(90);
    EXPECT_EQ(box->getAnimation(), "On");
    game.wait(20);
    EXPECT_EQ(box->getAnimation(), c.setUp ? "Off" : "On") << c.attribute;
    clickOn(game, 105, 103);
    EXPECT_EQ(messagesSince(game, 0),
              c.message ? std::vector<std::string>{"shout " + std::string(c.message)} : std::vector<std::string>{});
    EXPECT_EQ(soundsSince(game, 0).size(), 2u) << "both sounds play whatever the option";
  }
}

TEST_F(MenuButtons, AnOptionNeverWrittenShowsOff) {
  GameHarness game(kRoom);
  // OPT_Path is never set, and an evaluation of an option that was never written shows "Off".
  auto box = place(775);
  box->shout("_customEvent_SetPropertyPath", nullptr);
  box->shout("_customEvent_EvalState", nullptr);
  EXPECT_EQ(box->getAnimation(), "Off");
}

TEST_F(MenuButtons, TheBrightnessButtonsReportTheirClicksOnce) {
  for (auto [type, message] :
       {std::pair{779, "_customEvent_IncreaseBrightness"}, {781, "_customEvent_DecreaseBrightness"}}) {
    // Each brightness button gets its own harness, one shout and both click sounds.
    GameHarness game(kRoom);
    place(type);
    clickOn(game, 104, 104);
    EXPECT_EQ(messagesSince(game, 0), std::vector<std::string>{"shout " + std::string(message)});
    EXPECT_EQ(soundsSince(game, 0), (std::vector<std::string>{"767 on 15", "768 on 16"}));
  }
}

// scene builds the harness and layer is where the button goes in that scene.
struct AnswerCase {
  int32_t scene;
  const char* layer;
  int32_t type;
  const char* answer;
};
// Scenes 42 and 51 shout the answer, 51's No with its own event; the plain room says it to
// Pause_Behaviour2 instead.
const AnswerCase kAnswers[] = {
    {42, "Menu3", 433, "shout _customEvent_YesPressed"},
    {42, "Menu3", 435, "shout _customEvent_NoPressed"},
    {51, "Tutorial", 433, "shout _customEvent_YesPressed"},
    {51, "Tutorial", 435, "shout _customEvent_TutNoPressed"},
    {kRoom, "Front", 433, "say Pause_Behaviour2 _customEvent_YesPressed"},
    {kRoom, "Front", 435, "say Pause_Behaviour2 _customEvent_NoPressed"},
};

TEST_F(MenuButtons, YesAndNoAnswerByTheSceneTheyAreIn) {
  for (const auto& c : kAnswers) {
    GameHarness game(c.scene);
    place(c.type, c.layer);
    // Marks taken before pointing so the hover sound is the first sound counted.
    const size_t mark = game.records.messages.size(), sounds = game.records.sounds.size();
    game_testing::pointAt(game, 105, 105);
    clickOn(game, 105, 105);
    auto sent = messagesSince(game, mark);
    // The room script of the tutorial bedroom tells the cursor what lies under it every frame.
    std::erase_if(sent, [](const std::string& m) { return m.starts_with("say CustomCursor "); });
    ASSERT_FALSE(sent.empty()) << c.scene << " " << c.type;
    EXPECT_EQ(sent.front(), c.answer) << c.scene;
    // The hover sound plays on channel 14 for type 433 and on 13 for type 435.
    EXPECT_EQ(soundsSince(game, sounds).front(), std::string("1169 on ") + (c.type == 433 ? "14" : "13"));
  }
}

TEST_F(MenuButtons, APressOnYesReleasedOnNoAnswersNothing) {
  GameHarness game(kRoom);
  // Yes at (100, 100) and No at (200, 100) on the same layer, so the release at (205, 105) falls
  // on No.
  auto yes = scripts::kit::createOnLayer(scripts::SceneEvents_42::YES_BUTTON, 100, 100, "Front");
  auto no = scripts::kit::createOnLayer(scripts::SceneEvents_42::NO_BUTTON, 200, 100, "Front");
  game_testing::pointAt(game, 105, 105);
  game.pressMouse(105, 105);
  game.step();
  game_testing::pointAt(game, 205, 105);
  game.releaseMouse(205, 105);
  game.step();
  // After 110 ms the press on Yes is undone, and No shows "Hover" because the pointer rests on it;
  // neither answers.
  game.wait(110);
  EXPECT_TRUE(messagesSince(game, 0).empty());
  EXPECT_EQ(yes->getAnimation(), "Animation 0");
  EXPECT_NEAR(scaleOf(yes), 1.0, 1e-9);
  EXPECT_EQ(no->getAnimation(), "Hover");
}

}  // namespace
