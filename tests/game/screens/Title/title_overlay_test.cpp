// The title's texts: each open prompt or panel draws its block on "Menu3" in its
// fonts and places, the slot rows show data or "No data", numbers read in their
// shortest form, and the footer hides while the new game zooms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace title_overlay_test {

using game_testing::DrawnText;
using game_testing::GameHarness;

constexpr int32_t kTitle = 42;
// Tests match drawn strings against this text exactly, so it must change together with the footer.
const char* const kFooter = "Pale Lantern PREVIEW - feedback: feedback@palelantern.example";

// Returns the texts of the current draw records in the order they were drawn.
std::vector<std::string> drawn(const GameHarness& game) {
  std::vector<std::string> out;
  for (const DrawnText& t : game.records.textsDrawn()) out.push_back(t.text);
  return out;
}

// Copies the records into a function-static vector and returns a pointer into it, or nullptr when
// the text was not drawn; the pointer stays valid only until the next call.
const DrawnText* find(const GameHarness& game, const std::string& text) {
  static std::vector<DrawnText> last;
  last = game.records.textsDrawn();
  for (const auto& t : last)
    if (t.text == text) return &t;
  return nullptr;
}

class TitleOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.enter(kTitle);
    // One step draws the first frame, so the footer is already in the records.
    game.step();
  }
  // Sets a title-script flag directly instead of sending the message that would open the panel,
  // then steps so the overlay draws with it; a flag set this way stays set across later calls.
  void open(const char* flag) {
    game.behaviour("SceneEvents_42")->setField(flag, rt::Value(true));
    game.step();
  }
  game_testing::SaveFixture save;
  GameHarness game{GameHarness::kQuietScene};
};

TEST_F(TitleOverlay, WithNothingOpenOnlyTheFooterShows) {
  EXPECT_EQ(drawn(game), std::vector<std::string>{kFooter});
  const DrawnText* footer = find(game, kFooter);
  EXPECT_EQ(footer->font, 764);
  EXPECT_EQ(footer->layer, "Menu3");
  EXPECT_EQ(footer->x, 5);
  EXPECT_EQ(footer->y, 260);
}

TEST_F(TitleOverlay, EachPromptDrawsItsTextCentredInItsFont) {
  struct Case {
    const char* flag;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"_ConfPromptOpen", {"Starting a new game will", "erase the current Auto Save.", "Are you sure?"}},
      {"_TutPromptOpen", {"Enable tutorial?"}},
      {"_LoadConfPromptOpen", {"Loading a saved game will", "overwrite the \"Auto Save\" slot.", "Are you sure?"}},
  };
  for (const Case& c : cases) {
    // Entering again before each case clears the previous case's flag, so only this prompt's lines
    // are expected.
    game.enter(kTitle);
    open(c.flag);
    auto texts = drawn(game);
    texts.pop_back();  // the footer
    EXPECT_EQ(texts, c.texts) << c.flag;
    for (const auto& t : game.records.textsDrawn()) {
      if (t.text == kFooter) continue;
      EXPECT_EQ(t.font, 39) << t.text;
      EXPECT_EQ(t.layer, "Menu3");
    }
  }
}

TEST_F(TitleOverlay, TheLoadPromptShowsSlotRowsWithDataOrNoData) {
  auto slot = rt::makeStringMap();
  slot->set("Current_Scene", rt::Value("Scene_Studio"));
  slot->set("SaveDate", rt::Value("2026-12-01 20:15:00"));
  slot->set("GameTimer", rt::Value(125));
  game.setAttribute("SaveSlot2", rt::Value(slot));
  game.setAttribute("SaveSlot02DeathsCount", rt::Value(std::make_shared<rt::List>(std::vector<rt::Value>{1, 0, 2})));
  game.shout("_customEvent_OpenLoadPrompt");
  game.step();
  auto texts = drawn(game);
  // Each slot row gives its data or "No data", then its label; slot 2's data reads "Study Room"
  // for Scene_Studio, then the date, the play time of 125 s as "2:5" (2 min, 5 s, unpadded) and
  // deaths 1 + 0 + 2 = 3.
  const std::vector<std::string> expected = {
      "Choose game to load", "No data",     "AUTO", "No data", "SLOT 1",  "Study Room", "SLOT 2", "Date: ",
      "2026-12-01 20:15:00", "Play Time: ", "2:5",  "3",       "No data", "SLOT 3",     kFooter};
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(find(game, "SLOT 2")->font, 1171);
  EXPECT_EQ(find(game, "SLOT 2")->y, 196);
  EXPECT_EQ(find(game, "Study Room")->y, 196.5);
  EXPECT_EQ(find(game, "Date: ")->font, 1170);
  EXPECT_EQ(find(game, "Date: ")->x, 310);
  EXPECT_EQ(find(game, "2:5")->y, 205);
}

TEST_F(TitleOverlay, TheSettingsShowTheBrightnessLevel) {
  // The level drawn is (brightness − 75) / 5 in its shortest form: 80 gives 1, 100 gives 5 and 82
  // gives 1.4; each pass steps again with the flag already set.
  for (auto [brightness, level] : {std::pair{rt::Value(80), "1"}, {rt::Value(100), "5"}, {rt::Value(82), "1.4"}}) {
    game.setAttribute("Brightness", brightness);
    open("_SettingsMenuOpen");
    const DrawnText* t = find(game, level);
    ASSERT_NE(t, nullptr) << level;
    EXPECT_EQ(t->x, 277);
    EXPECT_EQ(t->y, 187);
  }
  for (const char* label : {"OPTIONS", "Sound FX", "Music", "Shadows", "intensity"})
    EXPECT_NE(find(game, label), nullptr);
}

TEST_F(TitleOverlay, TheDeleteQuestionNamesTheSlotAndShowsItsDetails) {
  // The delete question reads these slot text fields of the script, not the slot attributes.
  game.behaviour("SceneEvents_42")->setField("_SSlot02Scene", rt::Value("Study Room"));
  game.behaviour("SceneEvents_42")->setField("_SSlot02Date", rt::Value("yesterday"));
  game.behaviour("SceneEvents_42")->setField("_SSlot02PlayTime", rt::Value("2:5"));
  // A slot number of 2.0 is shown as "2" in the question.
  game.behaviour("SceneEvents_42")->setField("_SelectedSaveSlot", rt::Value(2.0));
  open("_DeleteConfPromptOpen");
  EXPECT_EQ(drawn(game), (std::vector<std::string>{"Delete \"Save Slot 2\" ?", "Study Room", "Date: yesterday",
                                                   "Play Time: 2:5", kFooter}));
  // Slot 5 has none of these fields set, and only the question line is expected.
  game.behaviour("SceneEvents_42")->setField("_SelectedSaveSlot", rt::Value(5.0));
  game.step();
  EXPECT_EQ(drawn(game), (std::vector<std::string>{"Delete \"Save Slot 5\" ?", kFooter}));
}

TEST_F(TitleOverlay, TwoOpenBlocksDrawInOrderAndTheCreditsUseTheirFont) {
  open("_CreditsMenuOpen");
  open("_TutPromptOpen");
  // The tutorial text comes before the credits heading although the credits opened first, so the
  // drawing order follows the blocks, not the order of opening.
  auto texts = drawn(game);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Enable tutorial?");
  EXPECT_EQ(texts[1], "CREDITS");
  EXPECT_EQ(find(game, "CREATED BY:")->font, 1203);
  EXPECT_EQ(find(game, "CREATED BY:")->y, 135);
}

TEST_F(TitleOverlay, TheFooterHidesWhileZoomingAndADisabledScriptDrawsNothing) {
  open("_IsZooming");
  open("_ConfPromptOpen");
  auto texts = drawn(game);
  EXPECT_EQ(texts.size(), 3u) << "the prompt's text, no footer";
  // Disabling the script stops all of its drawing, the footer included.
  game.disable("SceneEvents_42");
  game.step();
  EXPECT_TRUE(drawn(game).empty());
}

}  // namespace title_overlay_test
