// The texts the game places on the 480 by 270 stage fit where it places them, measured
// in the sample data's fonts: each stays on the stage and no two texts of a screen
// overlap. The screens are laid out by the game itself (the title's panels and footer,
// the save menu's slot rows with the longest place names, dates and play times, the
// warning, the game-over hints, the end of the preview) or read from the game's text
// tables where a screen reveals them over a long time (the journal's pages, the intro
// slides).

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "game/kit/DialogLines.h"
#include "game/kit/Resources.h"
#include "game/screens/EndScreens/SceneEvents_15.h"
#include "game/screens/IntroSlides/IntroSlide.h"
#include "game/screens/IntroSlides/SceneEvents_43.h"
#include "game/screens/IntroSlides/SceneEvents_44.h"
#include "game/screens/IntroSlides/SceneEvents_45.h"
#include "game/screens/IntroSlides/SceneEvents_46.h"
#include "game/screens/Journal/SceneEvents_50.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace {

using com::quentyl::Engine;
using game_testing::DrawnText;
using game_testing::GameHarness;

constexpr double kStageWidth = 480, kStageHeight = 270;

struct Extent {
  double left, top, right, bottom;
};

// Where a drawn text lies: from its pen position across its advances, down its glyphs'
// height (without the shadow's last dot, which may touch the next line).
Extent extentOf(const DrawnText& t) {
  auto font = scripts::kit::font(t.font);
  const double width = scripts::kit::textWidth(font.get(), t.text);
  const double height = font ? (font->getHeight() - 1) / Engine::SCALE : 0;
  return {t.x, t.y, t.x + width, t.y + height};
}

std::string describe(const DrawnText& t) {
  const Extent e = extentOf(t);
  std::ostringstream out;
  out << "\"" << t.text << "\" (font " << t.font << ") spans x " << e.left << " to " << e.right << ", y " << e.top
      << " to " << e.bottom;
  return out.str();
}

// Every text on the stage, no two overlapping.
void expectLaidOut(const std::vector<DrawnText>& texts, const std::string& screen) {
  ASSERT_FALSE(texts.empty()) << screen << ": nothing drawn";
  for (const auto& t : texts) {
    const Extent e = extentOf(t);
    EXPECT_TRUE(e.left >= 0 && e.right <= kStageWidth && e.top >= 0 && e.bottom <= kStageHeight)
        << screen << ": " << describe(t) << ", off the stage";
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Extent a = extentOf(texts[i]), b = extentOf(texts[j]);
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << screen << ": " << describe(texts[i]) << " overlaps " << describe(texts[j]);
    }
}

// The scene name whose place name (the map's value) is widest in the font.
std::string widestPlace(const rt::Value& sceneNames, int32_t font) {
  std::string best;
  double widest = -1;
  auto names = sceneNames.stringMap();
  for (const auto& key : names->keys()) {
    const double w = scripts::kit::textWidth(scripts::kit::font(font).get(), names->get(key).toString());
    if (w > widest) widest = w, best = key;
  }
  return best;
}

// A full slot: the place, the widest date and a long play time, many deaths.
void fillSlots(GameHarness& game, const std::string& scene) {
  for (int n = 0; n < 4; ++n) {
    auto slot = rt::makeStringMap();
    slot->set("Current_Scene", rt::Value(scene));
    slot->set("SaveDate", rt::Value("2088-08-28 20:08:48"));
    slot->set("GameTimer", rt::Value(35999));  // "599:59"
    game.setAttribute("SaveSlot" + std::to_string(n), rt::Value(slot));
    auto deaths = std::make_shared<rt::List>();
    for (int i = 0; i < 15; ++i) deaths->push(rt::Value(66));
    game.setAttribute("SaveSlot0" + std::to_string(n) + "DeathsCount", rt::Value(deaths));
  }
}

class TitleLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    game.enter(42);
    game.step();
  }
  void open(const char* flag) {
    game.behaviour("SceneEvents_42")->setField(flag, rt::Value(true));
    game.step();
  }
  game_testing::SaveFixture save;
  GameHarness game{GameHarness::kQuietScene};
};

TEST_F(TitleLayout, TheFooterAndEachPanelFitTheStage) {
  expectLaidOut(game.records.textsDrawn(), "title");
  for (const char* flag :
       {"_ConfPromptOpen", "_TutPromptOpen", "_LoadConfPromptOpen", "_SettingsMenuOpen", "_CreditsMenuOpen"}) {
    game.enter(42);
    open(flag);
    expectLaidOut(game.records.textsDrawn(), flag);
  }
}

TEST_F(TitleLayout, FullSlotRowsFitTheLoadListAndTheDeleteQuestion) {
  fillSlots(game, widestPlace(game.field("SceneEvents_42", "_SceneNames"), 39));
  game.enter(42);
  game.shout("_customEvent_OpenLoadPrompt");
  game.step();
  expectLaidOut(game.records.textsDrawn(), "load list");
  for (double slot : {1.0, 2.0, 3.0}) {
    game.behaviour("SceneEvents_42")->setField("_SelectedSaveSlot", rt::Value(slot));
    game.behaviour("SceneEvents_42")->setField("_LoadPromptOpen", rt::Value(false));
    open("_DeleteConfPromptOpen");
    expectLaidOut(game.records.textsDrawn(), "delete question");
  }
}

TEST(SaveMenuLayout, FullSlotRowsFitTheSaveMenu) {
  game_testing::SaveFixture save;
  GameHarness game(9836);
  fillSlots(game, widestPlace(game.field("Pause_Behaviour2", "_SceneNames"), 39));
  game.say("Pause_Behaviour2", "_customEvent_PausePressed");
  game.wait(400);
  game.say("Pause_Behaviour2", "_customEvent_OpenSaveMenu");
  game.step();
  expectLaidOut(game.records.textsDrawn(), "save menu");
  game.say("Pause_Behaviour2", "_customEvent_SaveGame2");
  game.step();
  expectLaidOut(game.records.textsDrawn(), "overwrite question");
}

TEST(StoryLayout, TheWarningTheGameOverHintsAndTheEndOfThePreviewFit) {
  GameHarness game(GameHarness::kQuietScene);
  game.enter(114);
  game.wait(1600);
  expectLaidOut(game.records.textsDrawn(), "warning");
  for (int hint = 1; hint <= static_cast<int>(scripts::SceneEvents_15::HINTS.size()); ++hint) {
    game.setAttribute("GameOverHint", rt::Value(hint));
    game.enter(15);
    game.wait(1500);
    expectLaidOut(game.records.textsDrawn(), "game-over hint " + std::to_string(hint));
  }
  game.enter(116);
  game.behaviour("SceneEvents_116")->setField("_ShowText", rt::Value(true));
  game.behaviour("SceneEvents_116")->setField("_TextOpacity", rt::Value(100.0));
  game.step();
  expectLaidOut(game.records.textsDrawn(), "end of the preview");
}

TEST(StoryLayout, EveryJournalPageFitsTheStage) {
  GameHarness game(GameHarness::kQuietScene);
  using J = scripts::SceneEvents_50;
  for (const auto& page : J::READABLE) {
    std::vector<DrawnText> texts;
    for (int k = 1; k <= 14; ++k) {
      const char* line = page.lines[static_cast<size_t>(k - 1)];
      if (!line || !*line) continue;
      const bool remark = std::find(page.remarkLines.begin(), page.remarkLines.end(), k) != page.remarkLines.end();
      DrawnText t;
      t.text = line;
      t.font = remark ? J::REMARK_FONT : J::BODY_FONT;
      t.x = J::TEXT_X;
      t.y = 25 + J::LINE_SPACING * (k - 1);
      texts.push_back(t);
    }
    expectLaidOut(texts, "journal page " + std::to_string(page.number));
  }
}

TEST(StoryLayout, EveryIntroSlideLineFitsTheStage) {
  GameHarness game(GameHarness::kQuietScene);
  const scripts::Slide* slides[] = {&scripts::SceneEvents_43::SLIDE, &scripts::SceneEvents_44::SLIDE,
                                    &scripts::SceneEvents_45::SLIDE, &scripts::SceneEvents_46::SLIDE};
  for (size_t s = 0; s < std::size(slides); ++s)
    for (size_t group = 0; group < slides[s]->groups.size(); ++group) {
      std::vector<DrawnText> texts;
      for (const auto& line : slides[s]->groups[group].lines) {
        DrawnText t;
        t.text = line.text;
        t.font = scripts::IntroSlide::TEXT_FONT;
        t.x = scripts::IntroSlide::TEXT_X;
        // A group fades in from up to four units below its base.
        t.y = line.y + 4;
        texts.push_back(t);
      }
      expectLaidOut(texts, "slide " + std::to_string(43 + s) + ", group " + std::to_string(group + 1));
    }
}

}  // namespace
