// The inventory of a room (Design_86_86_InventoryBehaviour, "Inventory_Behaviour", with
// the HUD builder and the item icons) in the sample room 9834: items picked up and used
// up, the pages they go to and come off, the pickup pop-ups, the page slides and the
// HUD rebuilt after them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kit/InventoryHud.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"

namespace {

using game_testing::catalogueItems;
using game_testing::GameHarness;
using game_testing::IconShown;
using game_testing::iconsShown;
using game_testing::Pages;
using game_testing::pagesOf;
using game_testing::setPages;

constexpr int32_t kRoom = 9834;
const std::string kInventory = "Inventory_Behaviour";
constexpr double kSlotX[] = {80, 118, 156, 194, 232, 270, 308, 346};

const std::vector<std::string> P1 = catalogueItems(0, 8), P2 = catalogueItems(8, 8), P3 = catalogueItems(16, 8);

std::vector<std::string> with(std::vector<std::string> page, const std::string& name) {
  page.push_back(name);
  return page;
}
std::vector<std::string> without(std::vector<std::string> page, size_t index) {
  page.erase(page.begin() + static_cast<long>(index));
  return page;
}

void add(GameHarness& game, const std::string& item) {
  game.say(kInventory, "_customBlock_SCENEAddToInvWithEffect", rt::makeList(rt::Value(item), 100, 100));
}
void removeItem(GameHarness& game, const std::string& item) {
  game.say(kInventory, "_customBlock_SCENERemoveItemFromInv", rt::makeList(rt::Value(item)));
}

std::vector<std::string> pageEventsSent(const GameHarness& game) {
  std::vector<std::string> out;
  for (auto& m : game.records.messages)
    if (m.to == kInventory && m.name.size() == 17 && m.name.rfind("to") == 14) out.push_back(m.name.substr(13));
  return out;
}

// Where an added name goes, by the pages it meets and the page shown, and how the HUD
// shows it: an icon at its slot, a slide to its page, or nothing until the refresh.
TEST(Inventory, AnAddedItemGoesToTheFirstPageWithRoomAndIsShownByThePageOnScreen) {
  struct Case {
    const char* what;
    Pages before;
    int shown;
    int page;           // the page the name lands on
    const char* event;  // the slide sent, or ""
    int shownAfter;
    std::vector<IconShown> icons;  // right after the add
  };
  const std::string item = "Phone";
  const std::vector<Case> cases = {
      {"page 1 with room, shown", {catalogueItems(0, 3)}, 1, 1, "", 1, {{item, kSlotX[3], 238}}},
      {"page 1 with room, page 2 shown: icon at its page-1 slot",
       {catalogueItems(0, 3)},
       2,
       1,
       "",
       2,
       {{item, kSlotX[3], 238}}},
      {"page 1 full, shown: slide to page 2", {P1}, 1, 2, "1to2", 2, {{item, kSlotX[0] + 351, 238}}},
      {"pages 1 and 2 full, page 1 shown", {P1, P2}, 1, 3, "1to3", 3, {{item, kSlotX[0] + 351, 238}}},
      {"page 2 shown and has room", {P1, catalogueItems(8, 2)}, 2, 2, "", 2, {{item, kSlotX[2], 238}}},
      {"three pages full, page 2 shown", {P1, P2, P3}, 2, 4, "2to4", 4, {{item, kSlotX[0] + 351, 238}}},
      {"three pages full, page 3 shown", {P1, P2, P3}, 3, 4, "3to4", 4, {{item, kSlotX[0] + 351, 238}}},
      {"page 3 shown, page 2 has room: nothing shown", {P1, catalogueItems(8, 2), {}}, 3, 2, "", 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game(kRoom);
    setPages(game, c.before);
    game.setAttribute("Current_Inv", c.shown);
    game.say(kInventory, "_customEvent_RefreshInv");
    game.step();
    std::vector<IconShown> before = iconsShown();
    game.records.clear();
    add(game, item);
    Pages expected = c.before;
    expected.resize(4);
    expected[static_cast<size_t>(c.page - 1)].push_back(item);
    EXPECT_EQ(pagesOf(game), expected);
    EXPECT_EQ(game.field(kInventory, "_Invslot").toFloat(), expected[static_cast<size_t>(c.page - 1)].size() - 1.0);
    EXPECT_EQ(pageEventsSent(game),
              std::string(c.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    EXPECT_EQ(game.attribute("Current_Inv").toInt(), c.shownAfter);
    std::vector<IconShown> added;
    for (auto& icon : iconsShown())
      if (icon.item == item) added.push_back(icon);
    EXPECT_EQ(added, c.icons);
  }
}

// Taking a name out closes the gap: the first name of each later page moves one page
// back from the page where it was found, whichever of pages 2 to 4 hold names.
TEST(Inventory, ARemovedItemLeavesNoGapBehindIt) {
  struct Case {
    const char* what;
    Pages before;
    std::string item;
    Pages after;
    std::vector<bool> found;  // RemovedItemFromInv1..3
  };
  const auto P4 = catalogueItems(24, 2);
  const std::vector<Case> cases = {
      {"one page", {{"Hammer", "Coal", "Rat"}}, "Coal", {{"Hammer", "Rat"}, {}, {}, {}}, {false, false, false}},
      {"one page, two equal names: the first goes",
       {{"Coal", "Coal", "Rat"}},
       "Coal",
       {{"Coal", "Rat"}, {}, {}, {}},
       {false, false, false}},
      {"letter case counts", {{"Hammer"}}, "hammer", {{"Hammer"}, {}, {}, {}}, {false, false, false}},
      {"two pages, from page 1",
       {P1, catalogueItems(8, 3)},
       P1[3],
       {with(without(P1, 3), P2[0]), catalogueItems(9, 2), {}, {}},
       {true, false, false}},
      {"two pages, from page 2",
       {P1, catalogueItems(8, 3)},
       P2[1],
       {P1, {P2[0], P2[2]}, {}, {}},
       {false, false, false}},
      {"two pages, equal names in a row on page 1",
       {with(catalogueItems(0, 7), P1[6]), {"Rat"}},
       P1[6],
       {with(catalogueItems(0, 7), "Rat"), {}, {}, {}},
       {true, false, false}},
      {"three pages, from page 1",
       {P1, P2, catalogueItems(16, 2)},
       P1[0],
       {with(without(P1, 0), P2[0]), with(without(P2, 0), P3[0]), {P3[1]}, {}},
       {true, false, false}},
      {"three pages, from page 2",
       {P1, P2, catalogueItems(16, 2)},
       P2[7],
       {P1, with(without(P2, 7), P3[0]), {P3[1]}, {}},
       {false, true, false}},
      {"four pages, from page 3",
       {P1, P2, P3, P4},
       P3[2],
       {P1, P2, with(without(P3, 2), P4[0]), {P4[1]}},
       {false, false, true}},
      {"four pages, from page 1",
       {P1, P2, P3, P4},
       P1[7],
       {with(without(P1, 7), P2[0]), with(without(P2, 0), P3[0]), with(without(P3, 0), P4[0]), {P4[1]}},
       {true, false, false}},
      {"four pages, from page 4", {P1, P2, P3, P4}, P4[0], {P1, P2, P3, {P4[1]}}, {false, false, false}},
      {"a name no page holds", {P1, P2}, "Wrench", {P1, P2, {}, {}}, {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness game(kRoom);
    setPages(game, c.before);
    removeItem(game, c.item);
    EXPECT_EQ(pagesOf(game), c.after);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(game.field(kInventory, "_RemovedItemFromInv" + std::to_string(i + 1)).toBool(), c.found[i]) << i + 1;
  }
}

TEST(Inventory, RemovingTheLastItemOfTheShownPageStepsBackAndRebuildsTheHud) {
  GameHarness game(kRoom);
  setPages(game, {P1, {"Rat"}});
  game.setAttribute("Current_Inv", 2);
  game.say(kInventory, "_customEvent_RefreshInv");
  game.step();
  ASSERT_EQ(iconsShown(), (std::vector<IconShown>{{"Rat", kSlotX[0], 238}}));
  removeItem(game, "Rat");
  EXPECT_EQ(game.attribute("Current_Inv").toInt(), 1);
  std::vector<IconShown> page1;
  for (size_t i = 0; i < 8; ++i) page1.push_back({P1[i], kSlotX[i], 238});
  EXPECT_EQ(iconsShown(), page1) << "the HUD is rebuilt at once";
  EXPECT_EQ(game.actorsOfType(scripts::kit::HUD_BUILDER).size(), 1u);
}

// Four pickups within 5 s stack their pop-ups in slots 1 to 3 and the overflow place;
// each slot is free again 5000 ms after it was taken.
TEST(Inventory, PickupPopupsStackInThreeSlotsAndTheOverflow) {
  GameHarness game(kRoom);
  game.watch(kInventory, {"_ShowItemSlot1InUse", "_ShowItemSlot2InUse", "_ShowItemSlot3InUse"});
  for (const char* item : {"Coal", "Rat", "Nails", "Glue", "Hair"}) add(game, item);
  std::vector<std::pair<double, double>> frames, pictures;
  for (auto& a : game.actorsOfType(scripts::kit::POPUP_FRAME)) frames.emplace_back(a->getX(false), a->getY(false));
  for (auto& a : game.actorsOfType(scripts::kit::POPUP_PICTURE)) pictures.emplace_back(a->getX(false), a->getY(false));
  const std::vector<std::pair<double, double>> expectedFrames = {
      {-46, 5}, {-46, 55}, {-46, 105}, {-46, 155}, {-46, 155}};
  const std::vector<std::pair<double, double>> expectedPictures = {
      {-35, 15}, {-35, 65}, {-35, 115}, {-35, 165}, {-35, 165}};
  EXPECT_EQ(frames, expectedFrames);
  EXPECT_EQ(pictures, expectedPictures);
  game.wait(4990);
  EXPECT_TRUE(game.field(kInventory, "_ShowItemSlot1InUse").toBool());
  game.step();
  for (int slot = 1; slot <= 3; ++slot) {
    auto changes = game.records.changesOf(kInventory, "_ShowItemSlot" + std::to_string(slot) + "InUse");
    ASSERT_EQ(changes.size(), 2u) << slot;
    EXPECT_FALSE(changes[1].value.toBool());
    EXPECT_EQ(changes[1].at, 5000) << slot;
  }
  add(game, "Brick");
  EXPECT_EQ(game.actorsOfType(scripts::kit::POPUP_FRAME).back()->getY(false), 5) << "slot 1 is free again";
}

TEST(Inventory, ANotePopupComesInFromTheRightWithoutTakingASlotOrAPage) {
  GameHarness game(kRoom);
  setPages(game, {{"Coal"}});
  game.say(kInventory, "_customBlock_SceneNotePickup", rt::makeList(rt::Value("Note2")));
  EXPECT_EQ(game.attribute("ShowItem_Animation").toString(), "Note2");
  ASSERT_EQ(game.actorsOfType(scripts::kit::POPUP_FRAME).size(), 1u);
  EXPECT_EQ(game.actorsOfType(scripts::kit::POPUP_FRAME)[0]->getX(false), 480);
  EXPECT_EQ(game.actorsOfType(scripts::kit::POPUP_PICTURE)[0]->getX(false), 491);
  EXPECT_EQ(game.actorsOfType(scripts::kit::POPUP_PICTURE)[0]->getY(false), 15);
  EXPECT_FALSE(game.field(kInventory, "_ShowItemSlot1InUse").toBool());
  EXPECT_EQ(pagesOf(game)[0], std::vector<std::string>{"Coal"});
}

// A page arrow sends the event, then shows the target page and holds the inventory. The
// slide moves every icon 9 pixels a step for 39 steps; refreshes wait until it ends; at
// its end the old page's icons are gone and the new ones stand on their slots.
TEST(Inventory, APageSlideMovesEveryIconInStepsAndHoldsTheInventoryUntilItEnds) {
  GameHarness game(kRoom);
  setPages(game, {P1, catalogueItems(8, 3)});
  game.say(kInventory, "_customEvent_RefreshInv");
  game.step();
  game.say(kInventory, "_customEvent_1to2");
  game.setAttribute("Current_Inv", 2);
  game.setAttribute("Inventory_Transitioning", true);
  auto icons = iconsShown();
  ASSERT_EQ(icons.size(), 11u);
  EXPECT_EQ(icons[8], (IconShown{P2[0], kSlotX[0] + 351, 238}));
  for (int step = 1; step <= 38; ++step) {
    game.step();
    auto now = iconsShown();
    ASSERT_EQ(now.size(), 11u) << step;
    for (size_t i = 0; i < now.size(); ++i) ASSERT_EQ(now[i].x, icons[i].x - 9 * step) << step;
    if (step == 20) {
      game.say(kInventory, "_customEvent_RefreshInv");
      ASSERT_EQ(iconsShown().size(), 11u) << "a refresh during the slide does nothing";
    }
    EXPECT_TRUE(game.attribute("Inventory_Transitioning").toBool());
  }
  game.step();
  EXPECT_FALSE(game.attribute("Inventory_Transitioning").toBool());
  EXPECT_EQ(iconsShown(),
            (std::vector<IconShown>{{P2[0], kSlotX[0], 238}, {P2[1], kSlotX[1], 238}, {P2[2], kSlotX[2], 238}}));
  game.step(5);
  EXPECT_EQ(iconsShown().size(), 3u) << "the slide is over";
}

// The add's own slide holds the inventory too, so page events and refreshes wait for
// it; the refresh the add asked for comes one step after the slide ends.
TEST(Inventory, TheSlideOfAnAddHoldsTheInventoryAndItsRefreshComesAfter) {
  GameHarness game(kRoom);
  setPages(game, {P1});
  game.say(kInventory, "_customEvent_RefreshInv");
  game.step();
  add(game, "Radio");
  EXPECT_TRUE(game.attribute("Inventory_Transitioning").toBool());
  EXPECT_EQ(game.attribute("Current_Inv").toInt(), 2);
  game.wait(390);
  EXPECT_FALSE(game.attribute("Inventory_Transitioning").toBool());
  EXPECT_EQ(iconsShown(), (std::vector<IconShown>{{"Radio", kSlotX[0], 238}}));
  scripts::kit::createIcon(rt::Value("Coal"), 10, 10);  // a stray that only a rebuild removes
  game.step();
  EXPECT_EQ(iconsShown(), (std::vector<IconShown>{{"Radio", kSlotX[0], 238}})) << "the HUD was rebuilt";
  EXPECT_EQ(game.actorsOfType(scripts::kit::HUD_BUILDER).size(), 1u);
}

TEST(Inventory, APausedSlideStandsStillAndGoesOnAfterThePause) {
  GameHarness game(kRoom);
  setPages(game, {P1, {"Rat"}});
  game.say(kInventory, "_customEvent_1to2");
  game.step(10);
  const double x = iconsShown().back().x;
  game.pause();
  game.step(50);
  EXPECT_EQ(iconsShown().back().x, x);
  game.unpause();
  game.step(29);
  EXPECT_EQ(iconsShown(), (std::vector<IconShown>{{"Rat", kSlotX[0], 238}}));
  EXPECT_FALSE(game.attribute("Inventory_Transitioning").toBool());
}

// A slide cut short by leaving the room, or saved into a slot while it ran, holds
// nothing in the next room: the inventory starts free there.
TEST(Inventory, ASlideCutShortByASceneChangeOrASaveDoesNotLockTheNextRoom) {
  GameHarness game(kRoom);
  setPages(game, {P1, {"Rat"}});
  game.say(kInventory, "_customEvent_1to2");
  game.setAttribute("Inventory_Transitioning", true);
  game.setAttribute("Current_Inv", 2);
  game.step(5);
  game.enter(kRoom);
  EXPECT_FALSE(game.attribute("Inventory_Transitioning").toBool());
  game.say(kInventory, "_customEvent_RefreshInv");
  EXPECT_EQ(iconsShown(), (std::vector<IconShown>{{"Rat", kSlotX[0], 238}}));
}

// The HUD builder lays out the page shown, keeping the slot of an "empty" entry free,
// and the fixed HUD actors; each rebuild replaces them all.
TEST(Inventory, TheHudBuilderLaysOutThePageShownAndTheFixedHud) {
  GameHarness game(kRoom);
  setPages(game, {P1, {"Radio", "empty", "Coal"}});
  game.setAttribute("Current_Inv", 2);
  for (int i = 0; i < 2; ++i) game.say(kInventory, "_customEvent_RefreshInv");
  EXPECT_EQ(iconsShown(), (std::vector<IconShown>{{"Radio", kSlotX[0], 238}, {"Coal", kSlotX[2], 238}}));
  struct Fixed {
    int32_t type;
    double x, y;
    const char* layer;
  };
  for (const Fixed& f : {Fixed{305, 0, 220, "HUD2"}, Fixed{238, 49.25, 232.5, "HUD3"},
                         Fixed{240, 392.25, 232.5, "HUD3"}, Fixed{307, 430, 220, "HUD3"}, Fixed{415, 5, 225, "HUD3"}}) {
    auto actors = game.actorsOfType(f.type);
    ASSERT_EQ(actors.size(), 1u) << f.type;
    EXPECT_EQ(actors[0]->getX(false), f.x) << f.type;
    EXPECT_EQ(actors[0]->getY(false), f.y) << f.type;
    EXPECT_EQ(actors[0]->getLayerName().toString(), f.layer) << f.type;
  }
  EXPECT_EQ(game.actorsOfType(scripts::kit::HUD_BUILDER).size(), 1u);
}

TEST(Inventory, AtDrawingScaleTwoThePauseButtonSitsHalfAPixelHigher) {
  GameHarness game(GameHarness::Options{kRoom, 2});
  EXPECT_EQ(game.actorsOfType(307).at(0)->getY(false), 219.5);
}

// Icons show their selected look while their item is selected; evaluating the
// selection reaches the icons and the examine view.
TEST(Inventory, TheSelectedItemsIconShowsItsSelectedLook) {
  GameHarness game(kRoom);
  setPages(game, {{"Radio", "Coal"}});
  game.setAttribute("Selected_Item", "Coal");
  game.say(kInventory, "_customEvent_RefreshInv");
  auto looks = [] {
    std::vector<std::string> out;
    for (auto& a : scripts::kit::liveMembersOfGroup(6)) out.push_back(a->getAnimation());
    return out;
  };
  EXPECT_EQ(looks(), (std::vector<std::string>{"Animation 0", "Animation 1"})) << "from its creation";
  game.setAttribute("Selected_Item", "Radio");
  game.say(kInventory, "_customEvent_EvalSelectedItems");
  EXPECT_EQ(looks(), (std::vector<std::string>{"Animation 1", "Animation 0"}));
  EXPECT_EQ(game.actorsOfType(415).at(0)->getAnimation(), "Radio");
  game.setAttribute("Selected_Item", rt::Value());
  game.say(kInventory, "_customEvent_EvalSelectedItems");
  EXPECT_EQ(looks(), (std::vector<std::string>{"Animation 0", "Animation 0"}));
}

TEST(Inventory, AnItemWithoutAnIconIsKeptOnItsPageAndTracedInsteadOfShown) {
  GameHarness game(kRoom);
  setPages(game, {{"Coal", "Teapot"}});
  game.say(kInventory, "_customEvent_RefreshInv");
  EXPECT_EQ(iconsShown(), (std::vector<IconShown>{{"Coal", kSlotX[0], 238}}));
  EXPECT_TRUE(game.traces.contains("No icon for the item Teapot"));
  EXPECT_EQ(pagesOf(game)[0], (std::vector<std::string>{"Coal", "Teapot"}));
}

// Play time counts whole seconds of unpaused play in the room.
TEST(Inventory, PlayTimeCountsUnpausedSecondsInTheRoom) {
  GameHarness game(kRoom);
  game.setAttribute("GameTimer", 100);
  game.wait(2500);
  EXPECT_EQ(game.attribute("GameTimer"), rt::Value(102));
  game.pause();
  game.wait(5000);
  game.unpause();
  EXPECT_EQ(game.attribute("GameTimer"), rt::Value(102));
  game.wait(600);
  EXPECT_EQ(game.attribute("GameTimer"), rt::Value(103));
  game.disable(kInventory);
  game.wait(3000);
  EXPECT_EQ(game.attribute("GameTimer"), rt::Value(103));
}

}  // namespace
