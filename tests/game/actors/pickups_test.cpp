// Items lying in a room (the hammer and the screwdriver of the sample inventory room
// 9834) and the pop-ups that show an item coming into the inventory: a click takes the
// item in the same step, the pop-up slides in, rests, fades and goes, and the pick-up
// sound alternates between its two channels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"
#include "support/game/SceneTime.h"

namespace pickups_test {

using game_testing::GameHarness;
using game_testing::pagesOf;

constexpr int32_t kRoom = 9834;
constexpr int32_t kHammer = 401, kScrewdriver = 407, kPanel = 845, kPicture = 160;

struct Pickup {
  int32_t type;
  const char* item;
  double x, y;  // the room's pickup, 24 by 24
};
constexpr Pickup kPickups[] = {{kHammer, "Hammer", 220, 120}, {kScrewdriver, "Screwdriver", 260, 120}};

// A press and a release over the pickup, each taken in by the actors in its own step.
void clickPickup(GameHarness& game, const Pickup& p) {
  game_testing::pointAt(game, p.x + 12, p.y + 12);
  game.pressMouse(p.x + 12, p.y + 12);
  game.step(2);
  game.releaseMouse(p.x + 12, p.y + 12);
}

TEST(ScenePickups, AClickTakesTheItemMarksItAndRemovesThePickupInOneStep) {
  for (const auto& p : kPickups) {
    GameHarness game(kRoom);
    game.setAttribute("Selected_Item", "none");
    clickPickup(game, p);
    game.step();
    // The release reaches the actors in this step already.
    game.step();
    EXPECT_EQ(pagesOf(game)[0], std::vector<std::string>{p.item}) << p.item;
    EXPECT_TRUE(game.attribute(std::string(p.item) + "_PickedUp").toBool()) << p.item;
    EXPECT_TRUE(game.actorsOfType(p.type).empty()) << p.item;
    EXPECT_EQ(game.attribute("ShowItem_Animation").toString(), std::string(p.item) + "_Inv");
    ASSERT_EQ(game.actorsOfType(kPicture).size(), 1u) << p.item;
    EXPECT_EQ(game.actorsOfType(kPicture)[0]->getAnimation(), std::string(p.item) + "_Inv");
    // The flag, the page and the recycling fall in the same step.
    const auto flag = game.records.writesOf(std::string(p.item) + "_PickedUp");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].at, game.records.writesOf("ShowItem_Animation").back().at);
  }
}

TEST(ScenePickups, NothingIsTakenWhileAnItemIsSelectedPausedExaminingOrInACutscene) {
  const struct {
    const char* what;
    const char* attribute;
    rt::Value value;
  } cases[] = {
      {"an item selected", "Selected_Item", rt::Value("Coal")},
      {"no selection value", "Selected_Item", rt::Value()},
      {"examining", "Examining", rt::Value(true)},
      {"cut-scene", "Cutscene", rt::Value(true)},
      {"paused", nullptr, rt::Value()},
  };
  for (const auto& c : cases) {
    GameHarness game(kRoom);
    game.setAttribute("Selected_Item", "none");
    if (c.attribute)
      game.setAttribute(c.attribute, c.value);
    else
      game.pause();
    clickPickup(game, kPickups[0]);
    game.step(3);
    EXPECT_EQ(game.actorsOfType(kHammer).size(), 1u) << c.what;
    EXPECT_TRUE(pagesOf(game)[0].empty()) << c.what;
    EXPECT_FALSE(game.attribute("Hammer_PickedUp").toBool()) << c.what;
    EXPECT_TRUE(game.actorsOfType(kPicture).empty()) << c.what;
  }
}

TEST(ScenePickups, APressReleasedElsewhereTakesNothing) {
  GameHarness game(kRoom);
  game.setAttribute("Selected_Item", "none");
  game_testing::pointAt(game, 232, 132);
  game.pressMouse(232, 132);
  game.step(2);
  game_testing::pointAt(game, 400, 40);
  game.releaseMouse(400, 40);
  game.step(3);
  EXPECT_EQ(game.actorsOfType(kHammer).size(), 1u);
  EXPECT_TRUE(pagesOf(game)[0].empty());
}

// Each pickup carries its own inventory behaviour with all pop-up slots free, so two
// pickups in a row both show their pop-up in the first slot.
TEST(ScenePickups, EveryPickupsPopupStartsInTheFirstSlot) {
  GameHarness game(kRoom);
  game.setAttribute("Selected_Item", "none");
  clickPickup(game, kPickups[0]);
  game.step(3);
  clickPickup(game, kPickups[1]);
  game.step(3);
  EXPECT_EQ(pagesOf(game)[0], (std::vector<std::string>{"Hammer", "Screwdriver"}));
  ASSERT_EQ(game.actorsOfType(kPanel).size(), 2u);
  for (auto& panel : game.actorsOfType(kPanel)) EXPECT_EQ(panel->getY(false), 5);
}

// A pop-up pushed in from the left slides for 250 ms, rests, fades from 3000 ms over
// 2 s and is gone 5000 ms after the push; the panel plays nothing and keeps its look.
TEST(PickupPopups, APopupSlidesInRestsFadesAndGoes) {
  GameHarness game(kRoom);
  game.setAttribute("ItemPickupSFXAlt", false);
  game.say("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect", rt::makeList(rt::Value("Coal"), 0, 0));
  const double pushed = game.now();
  auto panel = game.actorsOfType(kPanel).at(0);
  auto picture = game.actorsOfType(kPicture).at(0);
  EXPECT_EQ(panel->getX(false), -46);
  game.wait(300);
  const double rest = panel->getX(false);
  EXPECT_GT(rest, -46) << "slid right";
  EXPECT_DOUBLE_EQ(picture->getX(false) - rest, 11);
  game.wait(2600);
  EXPECT_DOUBLE_EQ(panel->getX(false), rest) << "stopped after 250 ms";
  EXPECT_DOUBLE_EQ(panel->alpha(), 1);
  game.wait(pushed + 4000 - game.now());
  EXPECT_NEAR(panel->alpha(), 0.5, 0.05) << "half way through the fade";
  EXPECT_NEAR(picture->alpha(), 0.5, 0.05);
  game.wait(pushed + 4980 - game.now());
  EXPECT_EQ(game.actorsOfType(kPanel).size(), 1u);
  game.wait(30);
  EXPECT_TRUE(game.actorsOfType(kPanel).empty());
  EXPECT_TRUE(game.actorsOfType(kPicture).empty());
  EXPECT_EQ(panel->getAnimation(), "Animation 0");
  int plays = 0;
  for (const auto& s : game.records.sounds) plays += s.op == "play";
  EXPECT_EQ(plays, 1) << "only the picture plays";
}

TEST(PickupPopups, ANotePopupSlidesInFromTheRight) {
  GameHarness game(kRoom);
  game.say("Inventory_Behaviour", "_customBlock_SceneNotePickup", rt::makeList(rt::Value("Coal_Inv")));
  auto panel = game.actorsOfType(kPanel).at(0);
  game.wait(300);
  EXPECT_LT(panel->getX(false), 480);
  EXPECT_EQ(game.actorsOfType(kPicture).at(0)->getAnimation(), "Coal_Inv");
}

// Three items in one step: three pop-ups, one under the other, with the two pick-up
// sounds in turn.
TEST(PickupPopups, ThePickupSoundAlternatesBetweenItsTwoChannels) {
  GameHarness game(kRoom);
  game.setAttribute("ItemPickupSFXAlt", false);
  for (const char* item : {"Magazine", "BlockNotes", "EmptyBag"})
    game.say("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect", rt::makeList(rt::Value(item), 0, 0));
  std::vector<std::string> played;
  for (const auto& s : game.records.sounds)
    if (s.op == "play") played.push_back(std::to_string(s.sound) + "@" + std::to_string(s.channel));
  EXPECT_EQ(played, (std::vector<std::string>{"162@25", "1100@26", "162@25"}));
  EXPECT_TRUE(game.attribute("ItemPickupSFXAlt").toBool());
  std::vector<double> ys;
  for (auto& panel : game.actorsOfType(kPanel)) ys.push_back(panel->getY(false));
  EXPECT_EQ(ys, (std::vector<double>{5, 55, 105}));
}

}  // namespace pickups_test
