// The title's menu flow: the guard that ignores menu messages while a prompt or panel
// is open, the prompts drawn from tiles, the answers by the open prompt, the close
// button, quitting, and the settings with their options saved to the store.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "platform/app/Application.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::GameHarness;
using game_testing::lookOf;

constexpr int32_t kTitle = 42;
const std::string kTitleScript = "SceneEvents_42";

// Reads a title-script field as text and compares it with "true", so false, null or any other
// value reads as false.
bool flag(const GameHarness& game, const char* name) { return game.field(kTitleScript, name).toString() == "true"; }

// The frame's tiles: "row,column:tile" of every tile of the layer "Tiles" in rows 0 to 17.
int tilesOnLayer() {
  // Visits rows 0 to 17 and columns 0 to 31, 576 cells, adding each bool from tileExistsAt as 0 or
  // 1; the confirmation frame of 6 rows by 14 columns gives 84.
  int n = 0;
  for (int r = 0; r < 18; ++r)
    for (int c = 0; c < 32; ++c) n += Script::tileExistsAt(r, c, 1, "Tiles");
  return n;
}

// Walks the channel's recorded sound operations in order and keeps the amount of the last "volume"
// one, so after an off press then an on press the later 1 wins over the earlier 0; -1 means no
// volume was set since the records were last cleared.
double lastVolume(const GameHarness& game, int32_t channel) {
  double v = -1;
  for (const auto& s : game.records.soundsOn(channel))
    if (s.op == "volume") v = s.amount;
  return v;
}

// Each test starts on the title with its menu standing and its records empty, so assertions see
// only what the test itself triggers.
class TitleMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives Current_Scene a room name before entering, so a new game's write of "Title_Screen01"
    // shows as a change.
    game.setAttribute("Current_Scene", "Scene_Hall01");
    game.enter(kTitle);
    game.wait(1100);
    game.click(200, 100);  // skips the rise: the menu stands at once
    game.records.clear();
  }
  game_testing::SaveFixture save;
  GameHarness game{GameHarness::kQuietScene};
};

TEST_F(TitleMenu, TheConfirmationIsFramedWithTilesAndItsNoReturnsToTheMenu) {
  // Hides the main menu first; the No answer later must bring its five buttons back to full alpha
  // and make them clickable.
  game.shout("_customEvent_HideMain");
  game.shout("_customEvent_OpenConfPrompt");
  EXPECT_EQ(tilesOnLayer(), 6 * 14) << "rows 9 to 14, columns 9 to 22";
  // Three cells with their expected tile IDs: the top-left corner, the bottom-right corner and an
  // inner cell one step in from the top-left.
  EXPECT_EQ(Script::getTileIDAt(9, 9, 1, "Tiles"), 9);
  EXPECT_EQ(Script::getTileIDAt(14, 22, 1, "Tiles"), 29);
  EXPECT_EQ(Script::getTileIDAt(10, 10, 1, "Tiles"), 19);
  // A second open places the frame on the same cells, so the count stays 84, but it adds a second
  // Yes button.
  game.shout("_customEvent_OpenConfPrompt");
  EXPECT_EQ(tilesOnLayer(), 6 * 14) << "opened twice, one frame";
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::YES_BUTTON).size(), 2u)
      << "the prompt's owner removes its buttons, not a reopening";
  game.shout("_customEvent_NoPressed");
  EXPECT_FALSE(flag(game, "_ConfPromptOpen"));
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::YES_BUTTON).empty());
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::NO_BUTTON).empty());
  // The menu buttons return over time; 110 ms after No each must be fully opaque and clickable
  // again.
  game.wait(110);
  // Each button type's behaviour is named from its number, such as "ActorEvents_77"; at(0) throws,
  // and so fails the test, if a type has no actor.
  for (int32_t type : {77, 42, 769, 771, 1139}) {
    auto button = game.actorsOfType(type).at(0);
    EXPECT_NEAR(lookOf(button).alpha, 1, 1e-9) << type;
    EXPECT_EQ(
        GameHarness::behaviourOf(button, "ActorEvents_" + std::to_string(type))->getField("_IsClickable").toString(),
        "true");
  }
}

TEST_F(TitleMenu, MenuMessagesAreIgnoredWhileAPanelIsOpen) {
  game.shout("_customEvent_SettingsPressed");
  ASSERT_TRUE(flag(game, "_SettingsMenuOpen"));
  game.records.clear();
  for (const char* m : {"_customEvent_SettingsPressed", "_customEvent_CreditsPressed", "_customEvent_QuitPressed",
                        "_customEvent_ContinuePressed", "_customEvent_NewGamePressed"})
    game.shout(m);
  EXPECT_TRUE(game.records.sounds.empty());
  EXPECT_FALSE(flag(game, "_CreditsMenuOpen"));
  EXPECT_TRUE(platform::Application::current()->running());
}

// The new game's start sequence leaves the settings, credits and quit buttons faded
// but reporting clicks; while the camera zooms toward the house the title ignores them.
TEST_F(TitleMenu, MenuMessagesAreIgnoredWhileTheNewGameZooms) {
  // The zoom has started within 150 ms of the new game press, so the messages below arrive during
  // it.
  game.shout("_customEvent_NewGamePressed");
  game.wait(150);
  ASSERT_TRUE(flag(game, "_IsZooming"));
  game.records.clear();
  for (const char* m : {"_customEvent_SettingsPressed", "_customEvent_CreditsPressed", "_customEvent_QuitPressed",
                        "_customEvent_ContinuePressed", "_customEvent_NewGamePressed"})
    game.shout(m);
  // Channel 16 carries the menu's sounds, as the quit test shows with sound 768; no ignored
  // message may play there.
  EXPECT_TRUE(game.records.soundsOn(16).empty());
  for (const char* panel : {"_SettingsMenuOpen", "_CreditsMenuOpen", "_LoadPromptOpen", "_ConfPromptOpen"})
    EXPECT_FALSE(flag(game, panel)) << panel;
  EXPECT_TRUE(platform::Application::current()->running());
  game.wait(2000);
  ASSERT_EQ(game.records.switches.size(), 1u) << "the start sequence goes on to the first intro slide";
  EXPECT_EQ(game.records.switches[0].scene, 43);
}

TEST_F(TitleMenu, AnAnswerWithTwoPromptsOpenOnlyClicks) {
  game.shout("_customEvent_OpenConfPrompt");
  game.shout("_customEvent_OpenTutorialPrompt");
  game.records.clear();
  // Yes with both prompts open only traces their states once and plays one click on channel 16; it
  // closes neither prompt and switches no scene.
  game.shout("_customEvent_YesPressed");
  const auto lines = game.traces.messages();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "YesPressed,vares are: TutPr=true; ConfPro=true"), 1);
  EXPECT_EQ(game.records.soundsOn(16).size(), 1u);
  EXPECT_TRUE(flag(game, "_ConfPromptOpen"));
  EXPECT_TRUE(flag(game, "_TutPromptOpen"));
  EXPECT_TRUE(game.records.switches.empty());
  // A load or delete confirmation open beside them is answered only with both closed.
  for (auto [open, close, field] :
       {std::tuple{"_customEvent_OpenLoadConfPrompt", "_customEvent_CloseLoadConfPrompt", "_LoadConfPromptOpen"},
        {"_customEvent_OpenDelConfPrompt", "_customEvent_CloseDelConfPrompt", "_DeleteConfPromptOpen"}}) {
    game.shout(open);
    game.shout("_customEvent_NoPressed");
    EXPECT_TRUE(flag(game, field)) << field;
    EXPECT_FALSE(flag(game, "_LoadPromptOpen")) << field;
    game.shout(close);
  }
}

TEST_F(TitleMenu, TheTutorialOfferSetsTheChoiceAndStartsTheGame) {
  // Each answer runs on a freshly entered title; Yes stores TutorialEnabled as true and No as
  // false, and both start a new game that replaces the fixture's Current_Scene with
  // "Title_Screen01".
  for (auto [answer, enabled] : {std::pair{"_customEvent_YesPressed", "true"}, {"_customEvent_NoPressed", "false"}}) {
    game.enter(kTitle);
    game.shout("_customEvent_OpenTutorialPrompt");
    game.shout(answer);
    EXPECT_EQ(game.attribute("TutorialEnabled").toString(), enabled);
    EXPECT_EQ(game.attribute("Current_Scene").toString(), "Title_Screen01") << "a new game started";
  }
}

TEST_F(TitleMenu, TheCloseButtonClosesTheOneOpenPanel) {
  game.shout("_customEvent_CreditsPressed");
  EXPECT_TRUE(flag(game, "_CreditsMenuOpen"));
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::CLOSE_BUTTON).size(), 1u);
  game.shout("_customEvent_Close");
  EXPECT_FALSE(flag(game, "_CreditsMenuOpen"));
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::CLOSE_BUTTON).empty());
  EXPECT_EQ(com::quentyl::Engine::engine->getLayer(1, "Tiles")->alpha(), 0);

  // With only a load confirmation open, the close message does nothing.
  game.shout("_customEvent_OpenLoadConfPrompt");
  game.shout("_customEvent_Close");
  EXPECT_TRUE(flag(game, "_LoadConfPromptOpen"));
}

TEST_F(TitleMenu, QuitEndsTheGame) {
  game.shout("_customEvent_QuitPressed");
  EXPECT_EQ(game.records.soundsOn(16).at(0).sound, 768);
  EXPECT_FALSE(platform::Application::current()->running());
}

TEST_F(TitleMenu, TheSettingsShowTheOptionsAndCloseWithTheirActors) {
  // Effects are set off before the panel opens, so the first option box must show "Off" while the
  // music box shows "On".
  game.setAttribute("OPT_SFXEnabled", false);
  game.shout("_customEvent_SettingsPressed");
  auto boxes = game.actorsOfType(scripts::SceneEvents_42::OPTION_BOX);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->getAnimation(), "Off") << "sound effects";
  EXPECT_EQ(boxes[1]->getAnimation(), "On") << "music";
  EXPECT_NEAR(lookOf(game.actorsOfType(scripts::SceneEvents_42::CLOSE_BUTTON).at(0)).scaleX, 0.5, 1e-9);
  EXPECT_EQ(game.actorsOfType(779).size(), 1u);
  EXPECT_EQ(game.actorsOfType(781).size(), 1u);
  EXPECT_EQ(tilesOnLayer(), 8 * 14);
  game.shout("_customEvent_Close");
  for (int32_t type : {775, 777, 779, 781}) EXPECT_TRUE(game.actorsOfType(type).empty()) << type;
  EXPECT_FALSE(flag(game, "_SettingsMenuOpen"));
}

TEST_F(TitleMenu, MusicOffAndOnSetsItsChannelsAndIsSaved) {
  game.shout("_customEvent_SettingsPressed");
  // Switching music off sets volume 0 on channels 1 to 4 only; channel 5 keeps the -1 of
  // lastVolume, meaning no volume operation reached it.
  game.shout("_customEvent_BGMBoxPressed");
  for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(lastVolume(game, c), 0) << c;
  EXPECT_EQ(lastVolume(game, 5), -1) << "effects are not touched";
  EXPECT_EQ(save.stored("OPT_BGMEnabled").toString(), "false");
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::OPTION_BOX).at(1)->getAnimation(), "Off");
  EXPECT_EQ(game.attribute("Inv_Map").stringMap()->size(), 0u) << "the save empties the item map";
  // The second press is checked without clearing the records: lastVolume keeps the later 1 over
  // the earlier 0.
  game.shout("_customEvent_BGMBoxPressed");
  for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(lastVolume(game, c), 1) << c;
  EXPECT_EQ(save.stored("OPT_BGMEnabled").toString(), "true");
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::OPTION_BOX).at(1)->getAnimation(), "On");
}

TEST_F(TitleMenu, EffectsNeverSetAreSwitchedOnByTheFirstClick) {
  // A null option is treated as off, so one press turns effects on and sets volume 1 on channels 5
  // to 26, with no panel opened first.
  game.setAttribute("OPT_SFXEnabled", rt::Value());
  game.shout("_customEvent_SFXBoxPressed");
  EXPECT_EQ(game.attribute("OPT_SFXEnabled").toString(), "true");
  for (int32_t c = 5; c <= 26; ++c) EXPECT_EQ(lastVolume(game, c), 1) << c;
  game.shout("_customEvent_PathBoxPressed");
  EXPECT_EQ(save.stored("OPT_Path").toString(), "true");
}

TEST_F(TitleMenu, BrightnessMovesInStepsOfFiveWithinItsRange) {
  struct Case {
    rt::Value start;
    const char* event;
    const char* after;
    bool saved;
  };
  // Increase lowers the number by 5 and Decrease raises it, within 75 to 100: 80 goes to 75, 77 to
  // 72 or 82 with no snapping to multiples of 5, and 82.5 to 87.5 keeping the fraction; 75 on an
  // increase, 100 on a decrease and a text value change and save nothing.
  const Case cases[] = {
      {rt::Value(75), "_customEvent_IncreaseBrightness", "75", false},
      {rt::Value(100), "_customEvent_DecreaseBrightness", "100", false},
      {rt::Value(80), "_customEvent_IncreaseBrightness", "75", true},
      {rt::Value(77), "_customEvent_IncreaseBrightness", "72", true},
      {rt::Value(77), "_customEvent_DecreaseBrightness", "82", true},
      {rt::Value(82.5), "_customEvent_DecreaseBrightness", "87.5", true},
      {rt::Value("dark"), "_customEvent_DecreaseBrightness", "dark", false},
  };
  for (const Case& c : cases) {
    // Seeds the store with -1 so each case can tell a write of the new value from no write at all.
    save.write({{"Brightness", rt::Value(-1)}});
    game.setAttribute("Brightness", c.start);
    game.shout(c.event);
    EXPECT_EQ(game.attribute("Brightness").toString(), c.after) << c.start.toString() << " " << c.event;
    EXPECT_EQ(save.stored("Brightness").toString(), c.saved ? c.after : "-1") << c.start.toString();
  }
}

}  // namespace
