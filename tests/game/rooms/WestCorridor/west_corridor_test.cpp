// The west corridor (scene 24) as the player meets it: the room rebuilt on entry and
// its music, the kid-room door with and without its handle, the portrait that strikes
// until the glyph is painted on it, the glyph's cut-scene, the sconce and its wire, the
// second painting, the wallpaper, the way back, and the sound-only chase death.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/kit/InventoryMap.h"
#include "game/rooms/WestCorridor/Ids.h"
#include "game/rooms/WestCorridor/SceneEvents_24.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsRoomChecks.h"

namespace west_corridor_test {

using game_testing::ActorPtr;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_24;

using namespace game_testing::upstairs;
using namespace scripts::west_corridor;

// The scene id of the west corridor, the room every harness in this file is built on.
constexpr int32_t kWestCorridor = scripts::kSceneWestCorridor;
// The Shadow actor type. A fresh entry has none of it. Once the wire is cut there is exactly one,
// at alpha 0.5, whether it was rebuilt on entry or just made by the pliers.
constexpr int32_t kOverlay = scripts::actor::Shadow;

// The room as a game in play has it: the player may move (a new game sets Can_Move).
RoomHarness::Attributes playing(const RoomHarness::Attributes& more = {}) { return with({{"Can_Move", true}}, more); }
// The kid-room door opened and the glyph painted.
const RoomHarness::Attributes OPENED = {{"KidRoom_Unlocked", true}};
// Holds KidRoom_Unlocked as well as PictureGhostBlocked. A blocked portrait behind a closed door
// answers nothing, as the end of the portrait-state test shows, so the glyph state needs the door
// open to behave as painted.
const RoomHarness::Attributes GLYPH = {{"KidRoom_Unlocked", true}, {"PictureGhostBlocked", true}};

// Casts the harness's room to the scene's script, so tests can read its fields (_CutsceneDialog,
// _Shadow, _ChaseDeathType) and its cut-scene tables.
std::shared_ptr<SceneEvents_24> script(const RoomHarness& room) { return room.roomAs<SceneEvents_24>(); }

// ---- Entry ----------------------------------------------------------------------------

TEST(WestCorridorEntry, GlyphDoorAndLightComeBackFromTheAttributes) {
  // With only Sound_DoorClose set besides Can_Move, entry starts exactly one sound ("429") on
  // channel 11. None of the door, bear, glyph or overlay actors appear.
  RoomHarness fresh(kWestCorridor, playing({{"Sound_DoorClose", true}}));
  EXPECT_EQ(startedOn(fresh, 11), (std::vector<std::string>{"429"}));
  EXPECT_FALSE(fresh.sceneActor(OPEN_KID_DOOR));
  EXPECT_FALSE(fresh.sceneActor(TEDDY_BEAR));
  EXPECT_TRUE(fresh.actorsOfType(GLYPH_TYPE).empty());
  EXPECT_TRUE(fresh.actorsOfType(kOverlay).empty());

  // All three flags together rebuild everything from attributes alone: the open door with the
  // teddy bear, one glyph at x 213, one overlay at alpha 0.5, and the light on the same animation
  // the pliers leave it in.
  RoomHarness later(
      kWestCorridor,
      playing({{"KidRoom_Unlocked", true}, {"PictureGhostBlocked", true}, {"CorridorWire_PickedUp", true}}));
  EXPECT_TRUE(later.sceneActor(OPEN_KID_DOOR));
  EXPECT_TRUE(later.sceneActor(TEDDY_BEAR));
  ASSERT_EQ(later.actorsOfType(GLYPH_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(later.actorsOfType(GLYPH_TYPE)[0]->getX(), 213);
  ASSERT_EQ(later.actorsOfType(kOverlay).size(), 1u);
  EXPECT_DOUBLE_EQ(later.actorsOfType(kOverlay)[0]->alpha(), 0.5);
  EXPECT_EQ(later.sceneActor(LIGHT_ACTOR)->getAnimation(), "Animation 1");
}

// The tense music plays while the portrait is a killer; a chase keeps its own.
TEST(WestCorridorEntry, TheMusicFollowsThePortrait) {
  // Each case has the state, the music playing on entry and the Chased flag. It also has the
  // sounds expected to start on channels 1 and 4 together, and the BackgroundMusic left after
  // entry.
  struct Case {
    RoomHarness::Attributes state;
    const char* music;
    bool chased;
    std::vector<std::string> loops;
    std::string after;
  };
  // Read a row: OPENED entered with "Chase" and no chase switches to Ingame11 and starts the two
  // loops. The same row with Chased true keeps "Chase" and starts nothing. GLYPH goes back to
  // Ingame10, because the portrait is no longer a killer.
  const Case cases[] = {
      {{}, "Chase", false, {"359", "1005"}, "Ingame10"},
      {{}, "Ingame10", false, {}, "Ingame10"},
      {OPENED, "Ingame10", false, {}, "Ingame11"},
      {OPENED, "Ingame11", false, {}, "Ingame11"},
      {OPENED, "Chase", false, {"359", "1005"}, "Ingame11"},
      {GLYPH, "Ingame11", false, {"359", "1005"}, "Ingame10"},
      {OPENED, "Chase", true, {}, "Chase"},
  };
  for (const auto& c : cases) {
    auto attributes = playing(c.state);
    attributes.push_back({"BackgroundMusic", c.music});
    attributes.push_back({"Chased", c.chased});
    RoomHarness room(kWestCorridor, attributes);
    // Channel 1's sounds come first, then channel 4's, so each expected list is in that order.
    std::vector<std::string> loops = startedOn(room, 1);
    for (auto& s : startedOn(room, 4)) loops.push_back(s);
    // Several rows share their music, so the message adds the state's size to tell them apart.
    EXPECT_EQ(loops, c.loops) << c.music << " " << c.state.size();
    EXPECT_EQ(room.text("BackgroundMusic"), c.after);
  }
}

TEST(WestCorridorHover, TheLabelsOfTheRoom) {
  RoomHarness room(kWestCorridor, playing());
  for (auto [region, label] : {std::pair{PORTRAIT, "Painting"},
                               {BACK, "Go back"},
                               {KID_DOOR, "Door"},
                               {SCONCE, "Sconce"},
                               {WALLPAPER, "Wallpaper"},
                               {SECOND_PAINTING, "Depressing painting"}}) {
    // Each region is hovered in turn on the same harness; the label must follow the latest hover.
    room.hoverRegion(region);
    EXPECT_EQ(room.label(), label);
  }
}

// ---- The kid-room door ----------------------------------------------------------------

TEST(WestCorridorKidRoomDoor, TheHandleFitsThenThePortraitStrikesWithoutTheGlyph) {
  // Music is enabled and set to Ingame10, so unlocking the door can be seen to switch it to
  // Ingame11.
  RoomHarness room(kWestCorridor, playing({{"OPT_BGMEnabled", true}, {"BackgroundMusic", "Ingame10"}}));
  // With nothing selected the door only refuses.
  room.clickRegion(KID_DOOR);
  EXPECT_EQ(room.lastLine(), Said("I can't open it, the handle is missing."));
  room.selectItem("DoorHandle");
  room.clickRegion(KID_DOOR);
  EXPECT_EQ(room.lastLine(), Said("The handle fits perfectly!"));
  // The handle does several things at once. It unlocks the door, places one handle actor at x 148
  // and takes DoorHandle out of the inventory. It tells the portrait to change once, switches the
  // music, starts a cut-scene with moving and saving off, and clears the selection.
  EXPECT_TRUE(room.flag("KidRoom_Unlocked"));
  ASSERT_EQ(room.actorsOfType(HANDLE_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(HANDLE_TYPE)[0]->getX(), 148);
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENERemoveItemFromInv"), "DoorHandle");
  EXPECT_EQ(room.messageCount("Corridor002_Behaviour", "_customEvent_PaintingChange"), 1);
  EXPECT_EQ(room.text("BackgroundMusic"), "Ingame11");
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Move"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  // The two lines are the earlier refusal and the handle's answer. The click that fits the handle
  // adds only one.
  EXPECT_EQ(room.linesShown().size(), 2u) << "one answer to the click";

  // About 6.3 s after the handle, the portrait's change ends the cut-scene and gives moving back.
  room.wait(6300);  // the portrait's change gives the room back
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Move"));
  room.selectItem("Hammer");
  room.clickRegion(KID_DOOR);
  // With the door open but no glyph, an item on the door draws only a random refusal, with no
  // death.
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << "an item is only refused";
  // An empty click on the open door without the glyph sets off the portrait's death and a
  // cut-scene.
  room.clickRegion(KID_DOOR);
  EXPECT_EQ(room.messageCount("Corridor002_Behaviour", "_customEvent_PaintingDeath"), 1);
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Move"));
  room.wait(6000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  // After 6000 ms the death is counted once, with cause 5, and the room switches to scene 15.
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), 5);
  EXPECT_EQ(room.switchedTo(), 15);
}

TEST(WestCorridorKidRoomDoor, WithTheGlyphItLeadsIntoTheKidsRoom) {
  RoomHarness room(kWestCorridor, playing(GLYPH));
  room.clickRegion(KID_DOOR);
  // The click goes through the loading scene 107 with Scene_KidRoom as the next scene. The zoom
  // takes argument 134 and the leave takes 1.0 s.
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_KidRoom");
  EXPECT_TRUE(room.flag("Sound_DoorClose"));
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_TransitionZoomEffect"), 134);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 1.0);
  // The door sound "428" is not heard at once; it starts within 520 ms of the click.
  EXPECT_TRUE(doorSounds(room).empty());
  room.wait(520);
  EXPECT_EQ(doorSounds(room), (std::vector<std::string>{"428"}));
}

TEST(WestCorridorKidRoomDoor, NothingWhileChasedOrWhileThePlayerMayNotMove) {
  // During a chase the handle does nothing. The door stays locked, the handle stays selected and
  // no line is shown.
  RoomHarness chased(kWestCorridor, playing({{"Chased", true}, {"ChaseState", 120}}));
  chased.selectItem("DoorHandle");
  chased.clickRegion(KID_DOOR);
  EXPECT_FALSE(chased.flag("KidRoom_Unlocked"));
  EXPECT_EQ(chased.text("Selected_Item"), "DoorHandle");
  EXPECT_TRUE(chased.linesShown().empty());

  // Can_Move false blocks the door even when it is open and the glyph is painted.
  RoomHarness still(kWestCorridor,
                    playing({{"KidRoom_Unlocked", true}, {"PictureGhostBlocked", true}, {"Can_Move", false}}));
  still.clickRegion(KID_DOOR);
  EXPECT_EQ(still.switchedTo(), 0);
}

TEST(WestCorridorKidRoomDoor, RepliesToItemsWhileTheHandleIsMissing) {
  // StudioDoorKey is the only reply of two lines here. Every reply clears the selection.
  const std::pair<const char*, Said> cases[] = {
      {"Hammer", {"It won't work..."}},
      {"LetterOpener", {"It's not a letter..."}},
      {"Paint", {"I already like its color."}},
      {"Paperweight", {"It's not heavy enough to break the door."}},
      {"StudioDoorKey", {"It's not the right key...", "Besides, the handle is missing."}},
  };
  for (const auto& [item, reply] : cases) {
    RoomHarness room(kWestCorridor, playing());
    room.selectItem(item);
    room.clickRegion(KID_DOOR);
    EXPECT_EQ(room.lastLine(), reply) << item;
    EXPECT_EQ(room.text("Selected_Item"), "none");
  }
}

// ---- The portrait ---------------------------------------------------------------------

TEST(WestCorridorPortrait, WhatItSaysInEachState) {
  // An empty reply marks a random refusal. It is checked through the RandomDialog message, and no
  // line is shown for it.
  struct Case {
    RoomHarness::Attributes state;
    const char* item;
    Said reply;  // empty: a random refusal
    bool keepsItem;
  };
  // Rows with the same item differ by flags. Paint draws a line only once JournalPage04_Read is
  // set, and a random refusal otherwise. BrushWithPaint says "draw" with the journal read and "do"
  // without it. The Brush speaks of the glyph once the wallpaper is removed.
  const Case cases[] = {
      {{}, "none", {"It's a portrait of my grandma.", "I never had the chance to meet her."}, false},
      {{}, "Hammer", {"I don't want to break it."}, false},
      {{}, "BrushWithPaint", {"I don't want to ruin it."}, false},
      {{}, "Glue", {}, false},
      {GLYPH, "none", {"I still can't believe it, but this", "\"protection glyph\" seems to have worked!"}, false},
      {GLYPH, "Hammer", {"I'm not touching it anymore!"}, false},
      {OPENED, "none", {"I have a bad feeling about this..."}, false},
      {{{"KidRoom_Unlocked", true}, {"Corridor3_Wallpaper_Removed", true}},
       "Brush",
       {"I could try to replicate the glyph, but I will", "need something more than just the brush."},
       false},
      {{{"KidRoom_Unlocked", true}, {"JournalPage04_Read", true}},
       "Paint",
       {"I don't know what to do with it."},
       false},
      {OPENED, "Paint", {}, false},
      {{{"KidRoom_Unlocked", true}, {"JournalPage04_Read", true}},
       "BrushWithPaint",
       {"I don't know what to draw with it."},
       false},
      {OPENED, "BrushWithPaint", {"I don't know what to do with it."}, false},
  };
  for (const auto& c : cases) {
    RoomHarness room(kWestCorridor, playing(c.state));
    room.selectItem(c.item);
    room.clickRegion(PORTRAIT);
    if (c.reply.first.empty()) {
      EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1) << c.item;
    } else {
      EXPECT_EQ(room.lastLine(), c.reply) << c.item;
    }
    // A case shows one line when it has a reply and none when it is a random refusal.
    EXPECT_EQ(room.linesShown().size(), c.reply.first.empty() ? 0u : 1u) << c.item;
    EXPECT_EQ(room.text("Selected_Item"), "none") << c.item;
  }
  // PictureGhostBlocked with the door still closed: the Hammer draws no line and stays selected.
  RoomHarness odd(kWestCorridor, playing({{"PictureGhostBlocked", true}}));
  odd.selectItem("Hammer");
  odd.clickRegion(PORTRAIT);
  EXPECT_TRUE(odd.linesShown().empty());
  EXPECT_EQ(odd.text("Selected_Item"), "Hammer") << "a blocked portrait behind a closed door answers nothing";
}

TEST(WestCorridorPortrait, AHardItemMakesTheKillerStrikeAndTheKillIsCountedOnce) {
  // With the door open and no glyph, a hard item such as Nails sets off the death and stays
  // selected.
  RoomHarness room(kWestCorridor, playing(OPENED));
  room.selectItem("Nails");
  room.clickRegion(PORTRAIT);
  EXPECT_EQ(room.messageCount("Corridor002_Behaviour", "_customEvent_PaintingDeath"), 1);
  EXPECT_EQ(room.text("Selected_Item"), "Nails");
  EXPECT_TRUE(room.flag("Cutscene"));
  // A second click during the death's cut-scene does not send a second PaintingDeath.
  room.clickRegion(PORTRAIT);
  EXPECT_EQ(room.messageCount("Corridor002_Behaviour", "_customEvent_PaintingDeath"), 1);
  room.wait(6000);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  // The count waits the same 6000 ms as the door's death and uses the same cause, 5.
  EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), 5);
}

TEST(WestCorridorPortrait, TheGlyphIsPaintedInACutsceneMovedOnByClicks) {
  // The glyph needs the door open and the wallpaper removed. Music is on with Ingame11, so its
  // return to Ingame10 can be checked.
  RoomHarness room(kWestCorridor, playing({{"KidRoom_Unlocked", true},
                                           {"Corridor3_Wallpaper_Removed", true},
                                           {"OPT_BGMEnabled", true},
                                           {"BackgroundMusic", "Ingame11"}}));
  room.selectItem("BrushWithPaint");
  room.clickRegion(PORTRAIT);
  EXPECT_TRUE(room.flag("PictureGhostBlocked"));
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  // The painted brush is used up, and the glyph flag is set on the click itself, before the
  // cut-scene plays.
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENERemoveItemFromInv"), "BrushWithPaint");
  ASSERT_EQ(room.cutsceneLines().size(), 1u);
  EXPECT_EQ(room.cutsceneLines()[0].first, "I hope the \"protection glyph\" mentioned in uncle's note really");
  // The counter is not yet set, so this click sends no StopCutsceneDialog.
  room.clickAt({200, 100});  // before the counter is set: nothing
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0);
  room.wait(550);
  // After 550 ms, a click in the pause corner is still ignored; one elsewhere closes the line and
  // moves the counter to 2.
  room.clickAt({440, 230});  // the pause corner: nothing
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0);
  room.clickAt({200, 100});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  EXPECT_EQ(script(room)->_CutsceneDialog, 2);
  // While the glyph is being painted, clicks do nothing.
  room.clickAt({200, 100});  // while the glyph is painted: nothing
  room.wait(600);
  // About 600 ms on, the script holds its Shadow actor.
  ActorPtr shade = script(room)->_Shadow;
  ASSERT_TRUE(shade);
  // Some 3 s later the glyph actor is placed and the portrait is told once to revert.
  room.wait(3000);
  ASSERT_EQ(room.actorsOfType(GLYPH_TYPE).size(), 1u);
  EXPECT_EQ(room.messageCount("Corridor002_Behaviour", "_customEvent_PaintingRevert"), 1);
  // After 1400 ms more the closing line is shown, taken from the first cut-scene table's first
  // entry, and the counter reaches 3.
  room.wait(1400);
  // The closing line of the painting, from the room's own cut-scene table.
  EXPECT_EQ(room.cutsceneLines().back(), firstLineOf(script(room)->tables().cutscenes.at(0)[0].then));
  EXPECT_EQ(script(room)->_CutsceneDialog, 3);
  // The last click restores Ingame10. About 320 ms later the cut-scene ends and saving is allowed
  // again.
  room.clickAt({200, 100});
  EXPECT_EQ(room.text("BackgroundMusic"), "Ingame10");
  room.wait(320);
  EXPECT_FALSE(room.flag("Cutscene"));
  EXPECT_TRUE(room.flag("Can_Save"));
  room.selectItem("Hammer");
  room.clickRegion(PORTRAIT);
  // The painted portrait now answers the Hammer with the glyph state's line.
  EXPECT_EQ(room.lastLine(), Said("I'm not touching it anymore!"));
}

TEST(WestCorridorPortrait, TheBrushWithPaintWaitsForTheWallpaperAndTheChase) {
  // Even with the door open and the wallpaper gone, a chase blocks the painting: the flag stays
  // unset and the brush stays selected.
  RoomHarness chased(kWestCorridor,
                     playing({{"KidRoom_Unlocked", true}, {"Corridor3_Wallpaper_Removed", true}, {"Chased", true}}));
  chased.selectItem("BrushWithPaint");
  chased.clickRegion(PORTRAIT);
  EXPECT_FALSE(chased.flag("PictureGhostBlocked"));
  EXPECT_EQ(chased.text("Selected_Item"), "BrushWithPaint");
}

// ---- The sconce and the other hotspots ------------------------------------------------

TEST(WestCorridorSconce, ThePliersCutTheWireOnce) {
  RoomHarness room(kWestCorridor, playing());
  room.clickRegion(SCONCE);
  // With nothing selected, the sconce gives its two-line look.
  EXPECT_EQ(room.lastLine(), Said("This light's flickering is driving me nuts.", "The wires are exposed..."));
  room.selectItem("Scissors");
  room.clickRegion(SCONCE);
  // Scissors are refused and not taken.
  EXPECT_EQ(room.lastLine(), Said("Divo! These scissors are not sharp", "enough to cut the wire!"));
  room.selectItem("Pliers");
  room.clickRegion(SCONCE);
  EXPECT_EQ(room.lastLine(),
            Said("I've cut the wire... the light from the staircase should", "be enough to let me see around here..."));
  // The three lines are the look, the scissors and the pliers. The pliers' click adds only one.
  EXPECT_EQ(room.linesShown().size(), 3u) << "one answer to the click";
  // Cutting sets CorridorWire_PickedUp, sends LightOff once, shows Wire_Inv and adds "Wire". It
  // leaves the light on Animation 1 with the overlay at 0.5, the same state an entry with the flag
  // rebuilds.
  EXPECT_TRUE(room.flag("CorridorWire_PickedUp"));
  EXPECT_EQ(room.messageCount("Corridor1_Light_Behaviour", "_customEvent_LightOff"), 1);
  EXPECT_EQ(room.text("ShowItem_Animation"), "Wire_Inv");
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENEAddToInvWithEffect"), "Wire");
  EXPECT_EQ(room.sceneActor(LIGHT_ACTOR)->getAnimation(), "Animation 1");
  ASSERT_EQ(room.actorsOfType(kOverlay).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(kOverlay)[0]->alpha(), 0.5);
  // Once the wire is taken, an empty click and the pliers each get their own line.
  room.clickRegion(SCONCE);
  EXPECT_EQ(room.lastLine(), Said("No more flickering now!"));
  room.selectItem("Pliers");
  room.clickRegion(SCONCE);
  EXPECT_EQ(room.lastLine(), Said("I've already taken the wire."));
}

TEST(WestCorridorSconce, WithTheStudiosWireTheTwoBecomeWires) {
  // With the studio's wire already held, the pliers take "Wire" out and add "Wires", shown as
  // Wires_Inv.
  RoomHarness room(kWestCorridor, playing({{"StudioWire_PickedUp", true}}));
  room.selectItem("Pliers");
  room.clickRegion(SCONCE);
  EXPECT_EQ(room.text("ShowItem_Animation"), "Wires_Inv");
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENERemoveItemFromInv"), "Wire");
  EXPECT_EQ(lastTextArgument(room, "_customBlock_SCENEAddToInvWithEffect"), "Wires");
}

TEST(WestCorridorHotspots, TheSecondPaintingTheWallpaperAndTheWayBack) {
  RoomHarness room(kWestCorridor, playing());
  room.clickRegion(SECOND_PAINTING);
  // The painting's look and an item on it each have a line; an item on the wallpaper gets a random
  // refusal.
  EXPECT_EQ(room.lastLine(), Said("\"Buckets of Sadness\"", "1817 - by Orvel Tasch."));
  room.selectItem("Paperweight");
  room.clickRegion(SECOND_PAINTING);
  EXPECT_EQ(room.lastLine(), Said("I don't want to ruin it."));
  room.clickRegion(WALLPAPER);
  EXPECT_EQ(room.lastLine(), Said("Nothing interesting here."));
  room.selectItem("Glue");
  room.clickRegion(WALLPAPER);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_RandomDialog"), 1);
  // An item selected on the way back only draws the combination refusal and does not leave.
  room.selectItem("Glue");
  room.clickRegion(BACK);
  EXPECT_EQ(room.lastLine(), Said("I can't use these two items together"));
  EXPECT_EQ(room.switchedTo(), 0);
  // An empty click leaves through scene 107 toward Scene_Corridor1, with the door sound "428".
  room.clickRegion(BACK);
  EXPECT_EQ(room.switchedTo(), 107);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Corridor1");
  EXPECT_EQ(doorSounds(room), (std::vector<std::string>{"428"}));
}

// The inventory bar lies along the bottom of the stage (from y 220, its slots from x 80
// at y 238): the room shows it on entry, and a click on an item in it picks the item and
// is no way out of the room.
TEST(WestCorridorHotspots, AClickOnAnItemInTheBarPicksItAndStaysInTheRoom) {
  // The inventory holds two items, BrushWithPaint first.
  RoomHarness room(kWestCorridor, playing({{"Inventory", rt::Value(rt::makeList("BrushWithPaint", "DoorHandle"))}}));
  scripts::kit::fillInventoryMap();  // the item icons' types, as a new game or a load gives them
  // The map is filled first, then the room is entered again, so the bar is built with the items'
  // icon types.
  room.reenter();
  // The slot at x 94 holds the first item and the slot at x 132 the second. Both are clicked at y
  // 252, inside the bar.
  for (auto [x, item] : {std::pair{132.0, "DoorHandle"}, {94.0, "BrushWithPaint"}}) {
    room.clickAt({x, 252});
    EXPECT_EQ(room.text("Selected_Item"), item) << "a click on the slot at x " << x;
    EXPECT_EQ(room.switchedTo(), 0) << "a click on the slot at x " << x;
    // The selection is cleared between clicks, so each click's pick is checked on its own.
    room.selectItem("none");
  }
}

// ---- The chase death ------------------------------------------------------------------

TEST(WestCorridorDeath, TheWayBackDuringAChaseIsDeathHeardNotSeen) {
  // Each case gives the ChaseState code and the death variant it picks. It also gives the ms from
  // the click to the hit, the DeathEffect name, the counted cause and the sounds on channel 15.
  struct Case {
    rt::Value code;
    int variant;
    double hitAt;
    const char* effect;
    int cause;
    std::vector<std::string> counted;
  };
  // Only code 100 picks variant 1, the Slash at 1900 ms with cause 8. Code 101, an empty value and
  // a string all fall to variant 2, Normal at 2300 ms with cause 9.
  const Case cases[] = {
      {rt::Value(100), 1, 1900, "Slash", 8, {"998"}},
      {rt::Value(101), 2, 2300, "Normal", 9, {"1227"}},
      {rt::Value(), 2, 2300, "Normal", 9, {"1227"}},
      {rt::Value("x"), 2, 2300, "Normal", 9, {"1227"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.toString());
    RoomHarness room(kWestCorridor, playing({{"Chased", true}, {"ChaseState", c.code}}));
    room.clickRegion(BACK);
    const double start = room.now();
    // Waits until a given ms after the click, whatever has already been waited, so each check
    // lands at a fixed offset.
    auto at = [&](double ms) { room.wait(ms - (room.now() - start)); };
    EXPECT_EQ(room.switchedTo(), 0);
    EXPECT_EQ(script(room)->_ChaseDeathType, c.variant);
    // The way back does not leave the room: it sets ChaseState to 200 and picks the variant.
    EXPECT_EQ(room.attribute("ChaseState").toFloat(), 200);
    room.shout("_customEvent_ChaseDeath");  // once only
    at(c.hitAt + 100);
    EXPECT_EQ(lastTextArgument(room, "_customBlock_DeathEffect"), c.effect);
    // Neither the creature nor the aunt is ever placed; the death is only heard.
    EXPECT_TRUE(room.actorsOfType(scripts::actor::Creature).empty() && room.actorsOfType(scripts::actor::Aunt).empty());
    at(c.hitAt + 4100);
    // Despite the extra shout, the death is counted once and the room switches once, to scene 15.
    EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
    EXPECT_EQ(lastNumberArgument(room, "_customBlock_Increment_Death_Counter"), c.cause);
    EXPECT_EQ(startedOn(room, 15), c.counted);
    ASSERT_EQ(room.records.switches.size(), 1u);
    EXPECT_EQ(room.records.switches[0].scene, 15);
  }
}

}  // namespace west_corridor_test
