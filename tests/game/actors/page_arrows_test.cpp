// The inventory's page arrows (forward 240, back 238) on their own in the sample
// inventory room 9834: the look that says whether they can turn, and the press and
// release that turn the page with their sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kit/Resources.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"
#include "support/game/SceneTime.h"

namespace {

using game_testing::GameHarness;
using game_testing::Pages;
using game_testing::setPages;

// The sample inventory room each harness is built in.
constexpr int32_t kRoom = 9834;
constexpr int32_t kForward = 240, kBack = 238;

// The arrow at (200, 60) on "InvItems", 16 by 24.
std::shared_ptr<com::quentyl::models::Actor> arrow(GameHarness& game, int32_t type) {
  // Two steps let the arrow's creation scripts choose its look before a test reads it.
  auto actor = scripts::kit::createOnLayer(type, 200, 60, "InvItems");
  game.step(2);
  return actor;
}

// The pointer is moved first so the arrow sees the hover before the press. (208, 72) is the centre
// of the 16 by 24 arrow at (200, 60).
void press(GameHarness& game) {
  game_testing::pointAt(game, 208, 72);
  game.pressMouse(208, 72);
  game.step(2);
}

void release(GameHarness& game) {
  // Released at the press point, so the release lands over the arrow.
  game.releaseMouse(208, 72);
  game.step(2);
}

// Keeps only the names of messages addressed to Inventory_Behaviour, which is where page turns go.
std::vector<std::string> pageEvents(const GameHarness& game) {
  std::vector<std::string> out;
  for (const auto& m : game.records.messages)
    if (m.to == "Inventory_Behaviour") out.push_back(m.name);
  return out;
}

struct ArrowSetup {
  // The page number written to Current_Inv.
  int shown;
  Pages pages;
};

// Fixes effects on and no slide, so each case starts from a known state. Tests that want otherwise
// overwrite these flags after calling this.
void prepare(GameHarness& game, const ArrowSetup& s) {
  setPages(game, s.pages);
  game.setAttribute("Current_Inv", s.shown);
  game.setAttribute("OPT_SFXEnabled", true);
  game.setAttribute("Inventory_Transitioning", false);
}

// In the table, forward is Active only when the pages list is longer than the shown page number.
// Back is Active whenever the page is above 1, even with an empty list.
TEST(PageArrows, EachArrowShowsWhetherItCanTurn) {
  const struct {
    int32_t type;
    ArrowSetup setup;
    const char* look;
  } cases[] = {
      {kForward, {1, {{"Coal"}}}, "Inactive"},
      {kForward, {1, {{"Coal"}, {"Rat"}}}, "Active"},
      {kForward, {3, {{"Coal"}, {"Rat"}, {"Hair"}}}, "Inactive"},
      {kForward, {3, {{"Coal"}, {"Rat"}, {"Hair"}, {"Brick"}}}, "Active"},
      {kForward, {4, {{"Coal"}, {"Rat"}, {"Hair"}, {"Brick"}}}, "Inactive"},
      {kBack, {1, {{"Coal"}, {"Rat"}}}, "Inactive"},
      {kBack, {2, {}}, "Active"},
      {kBack, {4, {}}, "Active"},
  };
  for (const auto& c : cases) {
    // A fresh harness per case, so looks and attributes do not leak between cases.
    GameHarness game(kRoom);
    prepare(game, c.setup);
    auto a = arrow(game, c.type);
    EXPECT_EQ(a->getAnimation(), c.look) << c.type << " on page " << c.setup.shown;
  }
}

TEST(PageArrows, AClickTurnsToTheNextPageWithItsSounds) {
  const struct {
    int32_t type;
    ArrowSetup setup;
    const char* event;
    int to;
  } cases[] = {
      {kForward, {3, {{"Coal"}, {"Rat"}, {"Hair"}, {"Brick"}}}, "_customEvent_3to4", 4},
      {kForward, {1, {{"Coal"}, {"Rat"}}}, "_customEvent_1to2", 2},
      {kBack, {2, {{"Coal"}, {"Rat"}}}, "_customEvent_2to1", 1},
      {kBack, {4, {{"Coal"}, {"Rat"}, {"Hair"}, {"Brick"}}}, "_customEvent_4to3", 3},
  };
  for (const auto& c : cases) {
    GameHarness game(kRoom);
    prepare(game, c.setup);
    auto a = arrow(game, c.type);
    // Cleared after creation so that only the click's sounds and messages are counted.
    game.records.clear();
    press(game);
    EXPECT_EQ(a->getAnimation(), "Pressed") << c.event;
    release(game);
    // The press sound and then the release sound, in that order, on their separate channels.
    EXPECT_EQ(game.records.soundsPlayed(), (std::vector<std::string>{"1189@8", "1190@9"})) << c.event;
    EXPECT_EQ(pageEvents(game), std::vector<std::string>{c.event});
    EXPECT_EQ(game.attribute("Current_Inv").toFloat(), c.to) << c.event;
    EXPECT_TRUE(game.attribute("Inventory_Transitioning").toBool()) << c.event;
    // The message goes while Current_Inv still names the page shown.
    const auto writes = game.records.writesOf("Current_Inv");
    ASSERT_FALSE(writes.empty());
    // The first recorded write already holds the new page, so no in-between value is written.
    EXPECT_EQ(writes.front().value.toFloat(), c.to);
  }
}

TEST(PageArrows, AnArrowThatCannotTurnIgnoresTheClick) {
  GameHarness game(kRoom);
  prepare(game, {1, {{"Coal"}}});
  auto a = arrow(game, kForward);
  game.records.clear();
  press(game);
  // An arrow that cannot turn does not even take the Pressed look.
  EXPECT_EQ(a->getAnimation(), "Inactive");
  release(game);
  EXPECT_TRUE(game.records.soundsPlayed().empty());
  EXPECT_TRUE(pageEvents(game).empty());
  EXPECT_EQ(game.attribute("Current_Inv").toFloat(), 1);
}

TEST(PageArrows, LeavingWhilePressedPlaysTheReleaseSoundAndTurnsNothing) {
  GameHarness game(kRoom);
  prepare(game, {2, {{"Coal"}, {"Rat"}}});
  auto a = arrow(game, kBack);
  game.records.clear();
  press(game);
  // The pointer leaves before the release, so the release happens off the arrow.
  game_testing::pointAt(game, 400, 40);
  game.releaseMouse(400, 40);
  game.step(2);
  EXPECT_EQ(game.records.soundsPlayed(), (std::vector<std::string>{"1189@8", "1190@9"}));
  EXPECT_TRUE(pageEvents(game).empty());
  EXPECT_EQ(game.attribute("Current_Inv").toFloat(), 2);
  // The existing comment explains why the look has returned to Active.
  EXPECT_EQ(a->getAnimation(), "Active") << "the next drawing restores the look";
}

// During a page slide the press is taken but the release only ends it.
TEST(PageArrows, AClickDuringASlideEndsThePressWithoutTurning) {
  GameHarness game(kRoom);
  prepare(game, {2, {{"Coal"}, {"Rat"}}});
  auto a = arrow(game, kBack);
  game.setAttribute("Inventory_Transitioning", true);
  // Watches the arrow script's _Pressed field to see the press begin and end.
  game.watch(game.behaviourOf(a, "ActorEvents_238"), "arrow", {"_Pressed"});
  game.records.clear();
  press(game);
  EXPECT_EQ(a->getAnimation(), "Pressed");
  release(game);
  // Only the press sound plays; the release during a slide is silent.
  EXPECT_EQ(game.records.soundsPlayed(), std::vector<std::string>{"1189@8"});
  EXPECT_TRUE(pageEvents(game).empty());
  const auto changes = game.records.changesOf("arrow", "_Pressed");
  // Two changes: set on the press and cleared on the release.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_FALSE(changes[1].value.toBool());
  // Ending the slide shows that the blocked click left no state that stops a later turn.
  game.setAttribute("Inventory_Transitioning", false);
  game.records.clear();
  press(game);
  release(game);
  EXPECT_EQ(pageEvents(game), std::vector<std::string>{"_customEvent_2to1"}) << "turns again after the slide";
}

TEST(PageArrows, NoSoundsWithTheEffectsOptionOff) {
  GameHarness game(kRoom);
  prepare(game, {2, {{"Coal"}, {"Rat"}}});
  // Set after prepare, which had switched effects on.
  game.setAttribute("OPT_SFXEnabled", false);
  arrow(game, kBack);
  game.records.clear();
  press(game);
  release(game);
  EXPECT_TRUE(game.records.soundsPlayed().empty());
  // The page still turns; only the sounds depend on the option.
  EXPECT_EQ(pageEvents(game), std::vector<std::string>{"_customEvent_2to1"});
}

}  // namespace
