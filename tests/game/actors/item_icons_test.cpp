// The inventory icons of the items the player can use, in the sample inventory room
// 9834: a click selects, deselects, combines with the selected item (replies, crafts
// and hand-overs) or refuses, and every pair the icons know gives its own answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/Resources.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"
#include "support/game/SceneTime.h"

namespace item_icons_test {

using game_testing::GameHarness;
using game_testing::pagesOf;
using game_testing::setPages;

constexpr int32_t kRoom = 9834;
// The evaluation message as messagesSent reports it, receiver then event; each click that settles
// the selection is expected to end with it.
const std::string kEvaluate = "Inventory_Behaviour _customEvent_EvalSelectedItems";

// Finds the item's actor type by a linear scan of INVENTORY_CATALOGUE, first match wins; an item
// not in the catalogue records a non-fatal failure naming it and yields type 0, so the test keeps
// running and fails at its later expectations.
int32_t iconType(const std::string& item) {
  for (const auto& row : scripts::kit::INVENTORY_CATALOGUE)
    if (item == row.item) return row.iconType;
  ADD_FAILURE() << "no icon type for " << item;
  return 0;
}

// The item's icon at (200, 60) on "InvItems", 28 by 28.
std::shared_ptr<com::quentyl::models::Actor> icon(GameHarness& game, const std::string& item) {
  // The single step lets the new icon run its first frame before the caller sets attributes,
  // clears the records or clicks; the caller keeps the returned actor when it must recycle the
  // icon later.
  auto actor = scripts::kit::createOnLayer(iconType(item), 200, 60, "InvItems");
  game.step();
  return actor;
}

void clickIcon(GameHarness& game) {
  // (214, 74) is the icon's centre, 200 + 14 by 60 + 14 for a 28 by 28 icon; the pointer is moved
  // there first so press and release both land on the icon.
  game_testing::pointAt(game, 214, 74);
  game_testing::clickAt(game, 214, 74);
}

std::vector<std::string> written(const GameHarness& game) {
  // Flattens the attribute writes recorded since the last clear into "name=value" strings in write
  // order, so one comparison checks both what was written and that nothing else was, e.g.
  // {"Selected_Item=Hammer"}.
  std::vector<std::string> out;
  for (const auto& w : game.records.writes) out.push_back(w.name + "=" + w.value.toString());
  return out;
}

TEST(ItemIcons, AClickSelectsTheItemAndASecondOneDeselectsIt) {
  GameHarness game(kRoom);
  // With nothing selected the first click on the Hammer selects it; the second click finds Hammer
  // already selected and writes "none" instead of combining the item with itself.
  game.setAttribute("Selected_Item", "none");
  icon(game, "Hammer");
  // Clearing here drops whatever the icon's creation wrote or sent, so the expectations see the
  // click alone.
  game.records.clear();
  clickIcon(game);
  EXPECT_EQ(written(game), std::vector<std::string>{"Selected_Item=Hammer"});
  EXPECT_EQ(game.records.messagesSent(), std::vector<std::string>{kEvaluate});
  game.records.clear();
  clickIcon(game);
  EXPECT_EQ(written(game), std::vector<std::string>{"Selected_Item=none"});
  EXPECT_EQ(game.records.messagesSent(), std::vector<std::string>{kEvaluate});
}

TEST(ItemIcons, APressOnTheIconReleasedElsewhereDoesNothing) {
  GameHarness game(kRoom);
  game.setAttribute("Selected_Item", "none");
  icon(game, "Hammer");
  game_testing::pointAt(game, 214, 74);
  game.records.clear();
  // The press lands on the icon, but the pointer moves to (400, 60), outside the icon's 200 to 228
  // span, before the release; the steps give each input frames to be handled.
  game.pressMouse(214, 74);
  game.step(2);
  game_testing::pointAt(game, 400, 60);
  game.releaseMouse(400, 60);
  game.step(2);
  // A click counts only when press and release both fall on the icon, so the selection keeps its
  // "none" and nothing is sent.
  EXPECT_EQ(game.attribute("Selected_Item").toString(), "none");
  EXPECT_TRUE(game.records.messagesSent().empty());
}

TEST(ItemIcons, ClicksDuringASlidePauseExamineOrCutsceneWriteAndSendNothing) {
  // Each state gets a fresh harness so nothing carries into the next iteration; "Paused" goes
  // through the harness's pause, the other three are attributes set true.
  for (const char* state : {"Inventory_Transitioning", "Paused", "Examining", "Cutscene"}) {
    GameHarness game(kRoom);
    game.setAttribute("Selected_Item", "none");
    icon(game, "Radio");
    if (std::string(state) == "Paused")
      game.pause();
    else
      game.setAttribute(state, true);
    game.records.clear();
    clickIcon(game);
    EXPECT_TRUE(written(game).empty()) << state;
    EXPECT_TRUE(game.records.messagesSent().empty()) << state;
  }
}

// Every pair that an icon knows gives the reply of its row: the clicked icon decides,
// down to a trailing blank.
TEST(ItemIcons, EveryKnownPairGivesItsReply) {
  // line1 and line2 are the expected Dialog and Dialog2, with "none" in line2 for a one-line
  // reply. Strings are compared byte for byte, so the order of a pair matters: Paint with Phone
  // has no blank after the period where Phone with Paint has one, and Paperweight with Phone ends
  // at the ellipsis while Hammer with Phone adds a blank. Coal with Paint gives the paintbrush
  // line here as a plain reply, with no craft.
  const struct {
    const char* clicked;
    const char* selected;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"Radio", "Hammer", "I don't want to destroy it.", "none"},
      {"Radio", "LetterOpener", "Divo! I can't manage to remove", "the screws with this."},
      {"Radio", "Paperweight", "I don't want to destroy it.", "none"},
      {"Radio", "Glue", "It's not broken.", "none"},
      {"Screwdriver", "DoorHandle", "I've already removed the screws.", "none"},
      {"Screwdriver", "Nails", "They are not screws!", "none"},
      {"Screwdriver", "Sock", "They already have a hole!", "none"},
      {"Screwdriver", "Phone", "No need to open it.", "none"},
      {"Paint", "BlankPaper", "It's already white.", "none"},
      {"Paint", "Thread", "It's already white.", "none"},
      {"Paint", "Sock", "There is no point in making them white.", "none"},
      {"Paint", "Phone", "No, I like it's color.", "none"},
      {"Brush", "Matches", "I'll need this, I don't want to burn it. ", "none"},
      {"Brush", "Glue", "No, that will just make a mess!", "none"},
      {"Cutter", "Phone", "Better not, I don't have insurance anymore! ", "none"},
      {"Coal", "BlankPaper", "There is no point in brushing the paper...", "none"},
      {"Coal", "Hammer", "I don't need to brush the hammer.", "none"},
      {"Coal", "Paint", "Now it's a paintbrush!", "none"},
      {"Coal", "Paperweight", "And why would I want to do that?", "none"},
      {"Coal", "LetterOpener", "No, I don't need to brush it.", "none"},
      {"Coal", "Screwdriver", "The screwdriver doesn't need to be brushed.", "none"},
      {"Glue", "BlankPaper", "I don't have any reason to do that.", "none"},
      {"Glue", "Brush", "No, that will just make a mess!", "none"},
      {"Glue", "Paperweight", "It's not broken.", "none"},
      {"Glue", "Radio", "It's not broken.", "none"},
      {"Glue", "Sock", "No, that would just make a mess.", "none"},
      {"Sock", "Paint", "There is no point in making them white.", "none"},
      {"Sock", "Paperweight", "It's only a bust, it doesn't", "have any feet..."},
      {"Sock", "Screwdriver", "They already have a hole!", "none"},
      {"Sock", "Thread", "Maybe I can make something else", "from the socks... "},
      {"Sock", "Glue", "No, that would just make a mess.", "none"},
      {"Thread", "Paint", "It's already white.", "none"},
      {"Thread", "Sock", "Maybe I can make something else", "from the socks... "},
      {"Batteries", "Phone", "Not the right battery...", "none"},
      {"Nails", "Hammer", "There is nothing to nail down here.", "none"},
      {"Nails", "Screwdriver", "They are not screws!", "none"},
      {"Nails", "Phone", "Better not, I don't have insurance anymore!", "none"},
      {"Matches", "BlankPaper", "I don't want to burn it, I might find", "another use for this."},
      {"Matches", "Brush", "I'll need this, I don't want to burn it. ", "none"},
      {"Matches", "CandleHolder", "The candles are already lit.", "none"},
      {"Matches", "WoodenBoards", "I should put them somewhere first... ", "none"},
      {"WoodenBoards", "BrushWithPaint", "I don't have time to decorate the house...", "none"},
      {"WoodenBoards", "Matches", "I should put them somewhere first... ", "none"},
      {"BrushWithPaint", "BlankPaper", "It's already white.", "none"},
      {"BrushWithPaint", "WoodenBoards", "I don't have time to decorate the house...", "none"},
      {"DoorHandle", "Screwdriver", "I've already removed the screws.", "none"},
      {"CandleHolder", "Matches", "The candles are already lit.", "none"},
      {"Paperweight", "Hammer", "I don't want to break it.", "none"},
      {"Paperweight", "Radio", "I don't want to destroy it.", "none"},
      {"Paperweight", "Sock", "It's only a bust, it doesn't", "have any feet..."},
      {"Paperweight", "Glue", "It's not broken.", "none"},
      {"Paperweight", "Phone", "It's not insured anymore\u2026", "none"},
      {"LetterOpener", "BlankPaper", "There is nothing to open here...", "none"},
      {"LetterOpener", "Radio", "Divo! I can't manage to remove", "the screws with this."},
      {"Hammer", "BlankPaper", "It's already flat!", "none"},
      {"Hammer", "Paperweight", "I don't want to break it.", "none"},
      {"Hammer", "Radio", "I don't want to destroy it.", "none"},
      {"Hammer", "Nails", "There is nothing to nail down here.", "none"},
      {"Hammer", "Phone", "It's not insured anymore\u2026 ", "none"},
      {"BlankPaper", "Hammer", "It's already flat!", "none"},
      {"BlankPaper", "LetterOpener", "There is nothing to open here...", "none"},
      {"BlankPaper", "Paint", "It's already white.", "none"},
      {"BlankPaper", "BrushWithPaint", "It's already white.", "none"},
      {"BlankPaper", "Matches", "I don't want to burn it, I might find", "another use for this."},
      {"BlankPaper", "Glue", "I don't have any reason to do that.", "none"},
      {"Phone", "Hammer", "It's not insured anymore\u2026 ", "none"},
      {"Phone", "Paint", "No, I like it's color. ", "none"},
      {"Phone", "Screwdriver", "No need to open it.", "none"},
      {"Phone", "Paperweight", "It's not insured anymore\u2026 ", "none"},
      {"Phone", "Batteries", "Not the right battery...", "none"},
      {"Phone", "Nails", "Better not, I don't have insurance anymore! ", "none"},
      {"Phone", "Cutter", "Better not, I don't have insurance anymore! ", "none"},
  };
  // One harness serves every case; each case recycles its icon at the end so that only one icon
  // lies under (214, 74) when the next click lands.
  GameHarness game(kRoom);
  for (const auto& c : cases) {
    auto actor = icon(game, c.clicked);
    game.setAttribute("Selected_Item", c.selected);
    // Both lines start as "unchanged" so a "none" in Dialog2 proves this click wrote it and it is
    // not left from an earlier case.
    game.setAttribute("Dialog", "unchanged");
    game.setAttribute("Dialog2", "unchanged");
    game.records.clear();
    clickIcon(game);
    const std::string pair = std::string(c.clicked) + " with " + c.selected;
    EXPECT_EQ(game.attribute("Dialog").toString(), c.line1) << pair;
    EXPECT_EQ(game.attribute("Dialog2").toString(), c.line2) << pair;
    // Every known pair leaves nothing selected, whatever its reply.
    EXPECT_EQ(game.attribute("Selected_Item").toString(), "none") << pair;
    // The dialog trigger must come before the evaluation, and no other message may be sent.
    EXPECT_EQ(game.records.messagesSent(),
              (std::vector<std::string>{"Dialog_Behaviour _customEvent_DialogTrigger", kEvaluate}))
        << pair;
    // Recycling before the next case keeps the shared harness to one live icon under the click
    // point.
    com::quentyl::behavior::Script::recycleActor(actor);
  }
}

// A craft shows its line, takes out only what it uses up, and puts the product in with
// one pop-up of the product's picture; the two icons of a pair craft alike.
TEST(ItemIcons, CraftsUseUpTheirItemsAndBringTheProductWithItsPopup) {
  // after is the first inventory page once the craft is done; popup is the animation the single
  // pop-up picture must show.
  const struct {
    const char* clicked;
    const char* selected;
    const char* line;
    std::vector<std::string> after;
    const char* popup;
  } cases[] = {
      {"Radio",
       "Screwdriver",
       "I've taken out the batteries from the radio.",
       {"Screwdriver", "Coal", "Batteries"},
       "Batteries_Inv"},
      {"Screwdriver",
       "Radio",
       "I've taken out the batteries from the radio.",
       {"Screwdriver", "Coal", "Batteries"},
       "Batteries_Inv"},
      {"Paint", "Brush", "Now it's a paintbrush!", {"Coal", "BrushWithPaint"}, "BrushWithPaint_Inv"},
      {"Brush", "Paint", "Now it's a paintbrush!", {"Coal", "BrushWithPaint"}, "BrushWithPaint_Inv"},
  };
  for (const auto& c : cases) {
    // A fresh harness per case, because each craft changes the inventory pages.
    GameHarness game(kRoom);
    const std::string pair = std::string(c.clicked) + " with " + c.selected;
    // Coal takes part in none of these crafts, so it shows where the other items end up. Radio
    // with Screwdriver turns {Radio, Screwdriver, Coal} into {Screwdriver, Coal, Batteries}: the
    // radio goes, the screwdriver stays, the product is appended. Paint with Brush uses up both
    // and leaves {Coal, BrushWithPaint}.
    setPages(game, {{c.clicked, c.selected, "Coal"}});
    icon(game, c.clicked);
    game.setAttribute("Selected_Item", c.selected);
    game.records.clear();
    clickIcon(game);
    EXPECT_EQ(game.attribute("Dialog").toString(), c.line) << pair;
    EXPECT_EQ(game.attribute("Dialog2").toString(), "none") << pair;
    EXPECT_EQ(game.attribute("Selected_Item").toString(), "none") << pair;
    EXPECT_EQ(pagesOf(game)[0], c.after) << pair;
    // ASSERT stops the case before index [0] below could read an empty list.
    ASSERT_EQ(game.actorsOfType(scripts::kit::POPUP_PICTURE).size(), 1u) << pair;
    EXPECT_EQ(game.actorsOfType(scripts::kit::POPUP_PICTURE)[0]->getAnimation(), c.popup) << pair;
    auto messages = game.records.messagesSent();
    // Only the ends of the message list are fixed, the dialog trigger first and the evaluation
    // last; messages in between are not checked.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Dialog_Behaviour _customEvent_DialogTrigger") << pair;
    EXPECT_EQ(messages.back(), kEvaluate) << pair;
  }
}

// The cutter and the first lotion bottle leave their pair to the scene: the shout, and
// nothing else (outside the tutorial nobody answers it, so the selection stays).
TEST(ItemIcons, TheCutterAndTheLotionHandTheirPairToTheScene) {
  // Both orders of the pair behave alike, each in its own harness.
  for (auto [clicked, selected] : {std::pair{"Cutter", "Lotion1"}, std::pair{"Lotion1", "Cutter"}}) {
    GameHarness game(kRoom);
    icon(game, clicked);
    game.setAttribute("Selected_Item", selected);
    game.records.clear();
    clickIcon(game);
    // Only the scene-wide shout is sent, and with no attribute written Selected_Item keeps the
    // value set above.
    EXPECT_EQ(game.records.messagesSent(), std::vector<std::string>{"shout _customEvent_ItemsCombined"}) << clicked;
    EXPECT_TRUE(written(game).empty()) << clicked;
  }
}

// An item an icon does not know gets the dialog's random refusal, but the coal's own
// line; the keys and the cut lotion know no item at all.
TEST(ItemIcons, UnknownPairsAreRefusedAndLeaveNothingSelected) {
  // fixedLine is the refusal written to Dialog; null means the dialog's random refusal, whose text
  // the test does not check.
  const struct {
    const char* clicked;
    const char* selected;
    const char* fixedLine;
  } cases[] = {
      {"Paint", "Coal", nullptr},
      {"StudioDoorKey", "Hammer", nullptr},
      {"StudioDrawerKey", "Radio", nullptr},
      {"Lotion2", "Cutter", nullptr},
      {"Hammer", "Journal", nullptr},
      {"Coal", "Glue", "I can't use these two items together."},
      {"Coal", "Lotion2", "I can't use these two items together."},
  };
  // Paint with Coal is refused at random while Coal with Paint gets a fixed reply, so the clicked
  // icon decides; Coal's own refusals go through the ordinary dialog trigger instead of the random
  // one.
  for (const auto& c : cases) {
    GameHarness game(kRoom);
    icon(game, c.clicked);
    game.setAttribute("Selected_Item", c.selected);
    // Dialog starts as "unchanged" so the fixed-line cases prove the refusal was written by this
    // click.
    game.setAttribute("Dialog", "unchanged");
    game.records.clear();
    clickIcon(game);
    const std::string pair = std::string(c.clicked) + " with " + c.selected;
    // Every refusal, fixed or random, clears the selection.
    EXPECT_EQ(game.attribute("Selected_Item").toString(), "none") << pair;
    if (c.fixedLine) {
      EXPECT_EQ(game.attribute("Dialog").toString(), c.fixedLine) << pair;
      EXPECT_EQ(game.records.messagesSent(),
                (std::vector<std::string>{"Dialog_Behaviour _customEvent_DialogTrigger", kEvaluate}))
          << pair;
    } else {
      // The random refusal is checked by its message only, still followed by the evaluation.
      EXPECT_EQ(game.records.messagesSent(),
                (std::vector<std::string>{"Dialog_Behaviour _customEvent_RandomDialog", kEvaluate}))
          << pair;
    }
  }
}

}  // namespace item_icons_test
