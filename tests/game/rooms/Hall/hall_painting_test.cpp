// The main hall's painting, matchbox, wallpaper and glyph (scene 21), and the boards and
// wallpaper cut-scenes that the closet door and the wallpaper start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/rooms/Hall/SceneEvents_21.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace hall_painting_test {

using namespace hall_testing;
using game_testing::RoomHarness;
using game_testing::Said;

struct ReplyCase {
  const char* item;
  Said said;
};

// Clicks the region with each item in turn and checks the answer: the line (the examine
// reply for "none"), or the refusal, and the item put back after an item.
void expectReplies(int32_t region, const RoomHarness::Attributes& state, std::initializer_list<ReplyCase> cases) {
  RoomHarness room(kSceneHall, state);
  for (const auto& c : cases) {
    room.records.clear();
    room.selectItem(c.item);
    room.clickRegion(region);
    const bool none = std::string(c.item) == "none";
    if (c.said == REFUSED) {
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << c.item;
      EXPECT_TRUE(room.linesShown().empty()) << c.item;
    } else {
      EXPECT_EQ(room.lastLine(), c.said) << c.item;
    }
    EXPECT_EQ(room.text("Selected_Item"), "none") << c.item;
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customEvent_EvalSelectedItems"), none ? 0 : 1) << c.item;
  }
}

TEST(HallPainting, ThePaintingAnswersEachItem) {
  const Said RUIN{"I don't want to ruin the painting."};
  const Said NO_REASON{"I have no reason to ruin the painting."};
  const Said UNCLE{"Uncle... I still can't believe ", "this happened to you..."};
  const Said FINISHED{"The painting is already finished."};
  expectReplies(
      PAINTING, {},
      {{"none", {"I remember this painting... they were so  ", "happy then... I wish I could go back in time!"}},
       {"BlankPaper", {"I have no time to draw sketches."}},
       {"Brush", FINISHED},
       {"BrushWithPaint", FINISHED},
       {"Hammer", {"I don't want to break it."}},
       {"LetterOpener", RUIN},
       {"Paint", RUIN},
       {"Screwdriver", RUIN},
       {"Coal", RUIN},
       {"Rat", {"It's just going to nibble it."}},
       {"Matches", {"I don't want to set it on fire."}},
       {"Scissors", NO_REASON},
       {"Pliers", NO_REASON},
       {"UncleHead", UNCLE},
       {"PoisonedHead", UNCLE},
       {"Sock", REFUSED}});
  expectReplies(PAINTING, {{"Hall1PictureCreepy", true}},
                {{"none", {"What the...!? The more time I spend in here,", " the more I want to get the hell out!"}}});
}

// While the player cannot move the painting says nothing, but the click probe is back
// at once, so the next click on it, once the player can move, gets its reply.
TEST(HallPainting, ThePaintingWaitsForThePlayerToMove) {
  RoomHarness room(kSceneHall, {{"Can_Move", false}});
  room.clickRegion(PAINTING);
  EXPECT_TRUE(room.linesShown().empty());
  EXPECT_DOUBLE_EQ(room.room()->_ClickActor->getX(), -10);
  EXPECT_DOUBLE_EQ(room.room()->_ClickActor->getY(), -10);
  room.setAttribute("Can_Move", true);
  room.clickRegion(PAINTING);
  EXPECT_EQ(room.lastLine(),
            Said("I remember this painting... they were so  ", "happy then... I wish I could go back in time!"));
}

// The hall entered with the aunt behind the player (Chased_By_Vero): a click on the
// painting, with an item or without, is her kill at once, the kill scene without a
// fade, long before her six seconds are up; nothing is said.
TEST(HallPainting, DuringTheAuntsChaseThePaintingIsHerKill) {
  for (const char* item : {"none", "Hammer"}) {
    RoomHarness room(kSceneHall, {{"Chased_By_Vero", true}});
    room.selectItem(item);
    room.clickRegion(PAINTING);
    ASSERT_EQ(room.records.switches.size(), 1u) << item;
    EXPECT_EQ(room.records.switches[0].scene, kSceneHallKill) << item;
    EXPECT_LT(room.records.switches[0].at, 1000) << item;
    EXPECT_DOUBLE_EQ(room.records.switches[0].leaveSeconds, 0) << item;
    EXPECT_DOUBLE_EQ(room.records.switches[0].enterSeconds, 0) << item;
    EXPECT_TRUE(room.linesShown().empty()) << item;
  }
}

TEST(HallMatchbox, TheMatchesAreTakenOnce) {
  RoomHarness room(kSceneHall);
  room.clickRegion(MATCHBOX);
  EXPECT_EQ(room.text("ShowItem_Animation"), "Matches_Inv");
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"Matches", "285", "94"}));
  EXPECT_EQ(room.lastLine(), Said("A matchbox, there is only one match left in it."));
  EXPECT_TRUE(room.flag("Matches_PickedUp"));
  EXPECT_FALSE(room.sceneActor(MATCHBOX_ACTOR));
  EXPECT_FALSE(room.regionExists(MATCHBOX));
  room.hoverAt({285, 95});
  EXPECT_EQ(room.label(), "null");
  room.clickAt({285, 95});
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect"), 1);

  expectReplies(MATCHBOX, {}, {{"Hammer", REFUSED}});
  RoomHarness aunt(kSceneHall, {{"Chased_By_Vero", true}});
  aunt.clickRegion(MATCHBOX);
  EXPECT_EQ(aunt.switchedTo(), kSceneHallKill);
  EXPECT_FALSE(aunt.flag("Matches_PickedUp"));
}

TEST(HallWallpaper, TheWallpaperAnswersBeforeAndAfterTheNote) {
  expectReplies(WALLPAPER, {},
                {{"none", {"This house is in a pretty bad shape..."}},
                 {"DoorHandle", {"I don't think there is hidden door ", "behind the wallpaper."}},
                 {"Matches", {"I don't want to set the house on fire...", "with me inside!"}},
                 {"Hammer", REFUSED}});
  expectReplies(WALLPAPER, {{"JournalPage04_Read", true}},
                {{"DoorHandle", {"I don't think there is hidden door ", "behind the wallpaper."}}});
  // After the note, a click during a monster chase does nothing.
  RoomHarness chased(kSceneHall, {{"JournalPage04_Read", true}, {"Chased", true}});
  chased.clickRegion(WALLPAPER);
  EXPECT_TRUE(chased.records.lines.empty());
  EXPECT_FALSE(chased.flag("Cutscene"));
}

// With journal page 4 read the wallpaper comes off in a cut-scene: the glyph shows and
// answers from then on, in this visit and the next.
TEST(HallWallpaper, TheWallpaperCutsceneUncoversTheGlyph) {
  RoomHarness room(kSceneHall, {{"JournalPage04_Read", true}, {"OPT_SFXEnabled", true}, {"Can_Save", true}});
  auto script = room.roomAs<scripts::SceneEvents_21>();
  room.wait(200);
  room.clickRegion(WALLPAPER);
  const double clicked = room.now();
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_EQ(room.cutsceneLines().back(),
            Said("This must be the place that uncle's note was talking about.", "I'll try to remove the wallpaper..."));
  waitUntil(room, clicked, 300);
  EXPECT_EQ(script->_CutsceneDialog, 30);

  room.clickAt({240, 100});
  const double steps = room.now();
  EXPECT_EQ(script->_CutsceneDialog, 31);
  room.clickAt({240, 100});  // ignored while the wallpaper comes off
  waitUntil(room, steps, 500);
  ASSERT_TRUE(script->_Shadow);
  waitUntil(room, steps, 1500);
  EXPECT_EQ(playsOn(room, 18), (std::vector<int32_t>{WALLPAPER_SOUND}));
  EXPECT_TRUE(room.regionExists(WALLPAPER));
  waitUntil(room, steps, 3500);
  EXPECT_FALSE(room.regionExists(WALLPAPER));
  ASSERT_EQ(room.actorsOfType(GLYPH_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(GLYPH_TYPE)[0]->getX(), 93);
  EXPECT_FALSE(room.flag("Corridor3_Wallpaper_Removed"));
  waitUntil(room, steps, 4500);
  EXPECT_EQ(room.cutsceneLines().back(), Said("Aha! This must be the glyph that Uncle", "talked about in his note!"));
  EXPECT_TRUE(room.flag("Corridor3_Wallpaper_Removed"));
  EXPECT_EQ(room.actorsOfType(actor::Shadow).size(), 1u) << "the shadow stays, transparent";
  waitUntil(room, steps, 4800);
  EXPECT_EQ(script->_CutsceneDialog, 32);

  room.clickAt({240, 100});
  room.wait(300);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  room.clickRegion(GLYPH);
  EXPECT_EQ(room.lastLine(), Said("This must be the glyph mentioned", "in uncle's note!"));

  room.reenter();
  EXPECT_FALSE(room.regionExists(WALLPAPER));
  EXPECT_EQ(room.actorsOfType(GLYPH_TYPE).size(), 1u);
}

TEST(HallGlyph, TheGlyphAnswersOnlyOnceUncovered) {
  const Said IMPORTANT{"This looks important, I don't want to ruin it."};
  expectReplies(GLYPH, {{"Corridor3_Wallpaper_Removed", true}},
                {{"none", {"This must be the glyph mentioned", "in uncle's note!"}},
                 {"Brush", IMPORTANT},
                 {"Paint", IMPORTANT},
                 {"Screwdriver", IMPORTANT},
                 {"BrushWithPaint", IMPORTANT},
                 {"Hammer", {"I don't want to make a dent in the wall."}},
                 {"UncleHead", REFUSED}});
  RoomHarness covered(kSceneHall);
  covered.selectItem("Hammer");
  covered.clickRegion(GLYPH);
  EXPECT_TRUE(covered.records.lines.empty());
  EXPECT_EQ(covered.text("Selected_Item"), "Hammer");
}

// The boards come off the closet door: the shadow falls, the boards go, the wood and
// the nails go into the inventory, the line, and the closing click.
TEST(HallBoards, TheBoardsCutscene) {
  RoomHarness room(kSceneHall, {{"OPT_SFXEnabled", true}});
  auto script = room.roomAs<scripts::SceneEvents_21>();
  room.selectItem("Hammer");
  room.clickRegion(CLOSET);
  room.wait(300);
  ASSERT_EQ(script->_CutsceneDialog, 20);
  room.clickAt({240, 100});
  const double steps = room.now();
  EXPECT_EQ(script->_CutsceneDialog, 21);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  EXPECT_EQ(playsOn(room, 18), (std::vector<int32_t>{BOARDS_SOUND}));
  waitUntil(room, steps, 500);
  ASSERT_TRUE(script->_Shadow);
  waitUntil(room, steps, 2500);
  EXPECT_FALSE(room.sceneActor(CLOSET_BOARDS));
  waitUntil(room, steps, 4000);
  EXPECT_TRUE(room.actorsOfType(actor::Shadow).empty());
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"WoodenBoards", "165", "100"}));
  EXPECT_EQ(room.text("ShowItem_Animation"), "WoodenBoards_Inv");
  waitUntil(room, steps, 5000);
  EXPECT_EQ(lastArguments(room, "_customBlock_SCENEAddToInvWithEffect"),
            (std::vector<std::string>{"Nails", "215", "100"}));
  EXPECT_EQ(room.cutsceneLines().back(),
            Said("I managed to remove the boards from the door.", "...and got some wood and nails in the process!"));
  waitUntil(room, steps, 5300);
  EXPECT_EQ(script->_CutsceneDialog, 22);
  room.clickAt({240, 100});
  room.wait(300);
  EXPECT_FALSE(room.flag("Cutscene"));
  room.reenter();
  EXPECT_FALSE(room.sceneActor(CLOSET_BOARDS));
}

}  // namespace hall_painting_test
