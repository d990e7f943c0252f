// A new game from the title: the confirmation when an automatic save exists, every
// start value the new game gives (compared with the start-value lists), the reset
// before a restore, and the start sequence with its zoom and the switch to the first
// intro slide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/actor/ActorType.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace {

using game_testing::GameHarness;

// Scene id of the title, entered directly by each test.
constexpr int32_t kTitle = 42;
// Script name used to read and watch the title's fields, such as _ConfPromptOpen and _ZoomFactor.
const std::string kTitleScript = "SceneEvents_42";

// The start values, by kind.
const std::vector<std::string> kFalseFlags = {"Cutscene",
                                              "Escaped_From_vero",
                                              "Vero_Dead",
                                              "Chased_By_Vero",
                                              "JustWokeUp",
                                              "Kitchen_Scene01",
                                              "Examining",
                                              "Inventory_Transitioning",
                                              "KidRoom_Unlocked",
                                              "Pasta_Eaten",
                                              "PictureGhostBlocked",
                                              "Living1PuzzleSolved",
                                              "StudioDoorUnlocked",
                                              "Brush_PickedUp",
                                              "Hammer_PickedUp",
                                              "Paperweight_PickedUp",
                                              "BlankPaper_PickedUp",
                                              "SmallBox_Open",
                                              "Screwdriver_PickedUp",
                                              "LetterOpener_PickedUp",
                                              "Paint_PickedUp",
                                              "BedroomDrawer_Open",
                                              "StudioDrawerKey_PickedUp",
                                              "StudioDrawer_Open",
                                              "Journal_PickedUp",
                                              "JournalPage01_Read",
                                              "ClosetUnlocked",
                                              "StudioDoorKey_PickedUp",
                                              "CandleHolder_PickedUp",
                                              "Radio_PickedUp",
                                              "JournalPage02_PickedUp",
                                              "JournalPage03_PickedUp",
                                              "JournalPage02_Read",
                                              "JournalPage03_Read",
                                              "DoorHandle_PickedUp",
                                              "JournalPage04_PickedUp",
                                              "JournalPage04_Read",
                                              "WiresPuzzle_Solved",
                                              "KitchenCabinetDoorOpen",
                                              "Hall1PictureCreepy",
                                              "ChesseSnack_PickedUp",
                                              "Corridor3_Wallpaper_Removed",
                                              "Honey_PickedUp",
                                              "WashingMachine_Moved",
                                              "Plunger_PickedUp",
                                              "Shovel_PickedUp",
                                              "MrBeef_PickedUp",
                                              "Matches_PickedUp",
                                              "Coal_PickedUp",
                                              "JournalPage05_PickedUp",
                                              "JournalPage05_Read",
                                              "Milk_PickedUp",
                                              "Sock_PickedUp",
                                              "TeaCup_PickedUp",
                                              "Broom_PickedUp",
                                              "Mandrake_PickedUp",
                                              "Thread_PickedUp",
                                              "Buttons_PickedUp",
                                              "Studio_TypewriterUsed",
                                              "Hall2_LuggageOpen",
                                              "Glue_PickedUp",
                                              "Stairs_DrawerOpen",
                                              "JournalPage06_PickedUp",
                                              "JournalPage06_Read",
                                              "JournalPage07_PickedUp",
                                              "JournalPage07_Read",
                                              "JournalPage08_PickedUp",
                                              "JournalPage08_Read",
                                              "JournalPage09_PickedUp",
                                              "JournalPage09_Read",
                                              "JournalPage10_PickedUp",
                                              "JournalPage10_Read",
                                              "Hall1_DoorBrokenFound",
                                              "CorridorWire_PickedUp",
                                              "StudioWire_PickedUp",
                                              "ZoomAvailable",
                                              "CanTakeSnapshot",
                                              "Chased",
                                              "ItemPickupSFXAlt"};
// A new game clears these flags, but the reset before a restore leaves them true, so
// expectStartValues checks them against its newGame argument.
const std::vector<std::string> kTestItemFlags = {
    "Item1_PicketUp",  "Item3_PickedUp",  "item1",          "Item4_PickedUp", "Item5_PickedUp",
    "Squirrel_awoken", "Item10_PickedUp", "Item6_PickedUp", "Item7_PickedUp", "Item8_PickedUp",
    "Item9_PickedUp",  "Item11_PickedUp", "Item12_PickedUp"};
// Both a new game and the reset set these flags true.
const std::vector<std::string> kTrueFlags = {"Can_Move", "Can_Save", "Bedroom_JournalDialogShow"};
// These must become integer 0: isInt is checked too, so a float zero would fail the test.
const std::vector<std::string> kZeros = {"Fogna_Status",
                                         "TutorialStage",
                                         "Hall_FireplaceState",
                                         "HeartbeatState",
                                         "Stairs_VaseState",
                                         "Mandrake_State",
                                         "GameTimer",
                                         "VisionIntro",
                                         "ChaseState",
                                         "JournalPage11_Status",
                                         "JournalPage12_Status",
                                         "JournalPage13_Status",
                                         "JournalPage14_Status",
                                         "JournalPage15_Status",
                                         "CurrentSaveSlot",
                                         "GameOverHint"};
// Each item's icon actor type. There are 26 pairs, the items whose icons the title names.
const std::vector<std::pair<std::string, int32_t>> kIcons = {
    {"BlankPaper", 383}, {"Brush", 385},         {"Hammer", 387},         {"LetterOpener", 389},
    {"Paint", 391},      {"Screwdriver", 393},   {"Paperweight", 395},    {"StudioDrawerKey", 413},
    {"Journal", 421},    {"StudioDoorKey", 165}, {"CandleHolder", 449},   {"Radio", 451},
    {"Batteries", 455},  {"DoorHandle", 464},    {"BrushWithPaint", 525}, {"WoodenBoards", 581},
    {"Matches", 583},    {"Nails", 585},         {"Coal", 605},           {"Thread", 704},
    {"Sock", 710},       {"Glue", 756},          {"Lotion1", 1107},       {"Lotion2", 1109},
    {"Cutter", 1111},    {"Phone", 1156}};

// Wraps the given values in a shared rt::List so list attributes can be stored.
rt::ListPtr listOf(std::initializer_list<rt::Value> items) {
  return std::make_shared<rt::List>(std::vector<rt::Value>(items));
}

// Gives the text of each element. A value that is not a list gives an empty vector, so an unset
// inventory page compares equal to an empty one.
std::vector<std::string> texts(const rt::Value& list) {
  std::vector<std::string> out;
  for (int32_t i = 0; list.isList() && i < list.list()->length(); ++i) out.push_back(list.list()->get(i).toString());
  return out;
}

// save is declared before game, so the save fixture is constructed before the harness and
// destroyed after it.
class NewGame : public ::testing::Test {
 protected:
  // The title with every start value set to something else first.
  void enterTitleWithAPlayedGame() {
    // Each start value is set to its opposite, and zeros to 7, so any value left unreset shows as
    // a failure.
    for (const auto& n : kFalseFlags) game.setAttribute(n, true);
    for (const auto& n : kTestItemFlags) game.setAttribute(n, true);
    for (const auto& n : kTrueFlags) game.setAttribute(n, false);
    for (const auto& n : kZeros) game.setAttribute(n, 7);
    // These extra values must come back as none, none and 1.
    game.setAttribute("Selected_Item", "Hammer");
    game.setAttribute("BackgroundMusic", "Hall");
    game.setAttribute("Current_Inv", 3);
    game.setAttribute("Inventory", rt::Value(listOf({"Hammer", "Journal"})));
    game.setAttribute("Inventory3", rt::Value(listOf({"Glue"})));
    // Seven entries, to check that the reset zeroes them and keeps the length.
    game.setAttribute("LockPuzzleList", rt::Value(listOf({1, 2, 3, 4, 5, 6, 7})));
    // Two entries; the start value is fifteen zeros whatever the length was before.
    game.setAttribute("DeathsCount", rt::Value(listOf({2, 1})));
    // Tutorial choice, music option and brightness are expected to survive the reset unchanged.
    game.setAttribute("TutorialEnabled", false);
    game.setAttribute("OPT_BGMEnabled", false);
    game.setAttribute("Brightness", 90);
    // Pebble is not one of the game's items; it checks that the map keeps keys it does not set.
    auto icons = rt::makeStringMap();
    icons->set("Pebble", rt::Value(9));
    game.setAttribute("Inv_Map", rt::Value(icons));
    game.enter(kTitle);
    // Clearing after entry keeps the title's own entry writes and sounds out of the checks, for
    // example the writes order and the empty sound list later.
    game.records.clear();
  }

  // newGame is true for the new-game path and false for the reset, which keeps the test-item
  // flags.
  void expectStartValues(bool newGame) {
    for (const auto& n : kFalseFlags) EXPECT_EQ(game.attribute(n).toString(), "false") << n;
    for (const auto& n : kTestItemFlags) EXPECT_EQ(game.attribute(n).toString(), newGame ? "false" : "true") << n;
    for (const auto& n : kTrueFlags) EXPECT_EQ(game.attribute(n).toString(), "true") << n;
    for (const auto& n : kZeros) {
      EXPECT_TRUE(game.attribute(n).isInt()) << n;
      EXPECT_EQ(game.attribute(n).toString(), "0") << n;
    }
    EXPECT_EQ(game.attribute("Selected_Item").toString(), "none");
    EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "none");
    EXPECT_EQ(game.attribute("Current_Inv").toString(), "1");
    // Example: seven 7s become seven 0s, while the two-entry DeathsCount becomes fifteen 0s.
    EXPECT_EQ(texts(game.attribute("LockPuzzleList")), std::vector<std::string>(7, "0")) << "the length stays";
    EXPECT_EQ(texts(game.attribute("DeathsCount")), std::vector<std::string>(15, "0"));
    EXPECT_EQ(game.attribute("TutorialEnabled").toString(), "false") << "the tutorial choice is kept";
    EXPECT_EQ(game.attribute("OPT_BGMEnabled").toString(), "false") << "options are kept";
    EXPECT_EQ(game.attribute("Brightness").toString(), "90");
  }

  game_testing::SaveFixture save;
  GameHarness game{GameHarness::kQuietScene};
};

TEST_F(NewGame, GivesEveryStartValueAndTheInventoryWithThePhone) {
  enterTitleWithAPlayedGame();
  // The event is shouted directly, without pressing any title button.
  game.shout("_customEvent_NewGamePressed");
  expectStartValues(true);
  EXPECT_EQ(texts(game.attribute("Inventory")), std::vector<std::string>{"Phone"});
  // Pages 2 to 4 are empty or not lists, since texts returns an empty vector for both.
  for (const char* page : {"Inventory2", "Inventory3", "Inventory4"}) EXPECT_TRUE(texts(game.attribute(page)).empty());
  auto icons = game.attribute("Inv_Map").stringMap();
  ASSERT_NE(icons, nullptr);
  // Every item has its entry: the icon's actor type where the game data holds it.
  for (const auto& [item, type] : kIcons) {
    EXPECT_TRUE(icons->exists(item)) << item;
    if (auto t = icons->get(item).as<com::quentyl::models::actor::ActorType>()) {
      EXPECT_EQ(t->ID, type) << item;
    }
  }
  EXPECT_EQ(icons->get("Pebble").toString(), "9") << "other keys are left alone";
  // Current_Scene is Title_Screen01 and is the last attribute written.
  EXPECT_EQ(game.attribute("Current_Scene").toString(), "Title_Screen01");
  auto writes = game.records.writesOf("Current_Scene");
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(game.records.writes.back().name, "Current_Scene") << "the scene is set last";
}

// After a new game and after a restore, Inv_Map gives every item of the catalogue the
// actor type of its icon, so any item a room gives shows; the 26 items the title names
// keep exactly their icons.
TEST_F(NewGame, TheItemMapGivesEveryItemItsIconAfterANewGameAndARestore) {
  // Slot 0 names a scene, so the restore path has a game to load.
  auto slot = rt::makeStringMap();
  slot->set("Current_Scene", rt::Value("Scene_Studio"));
  save.write({{"SaveSlot0", rt::Value(slot)}});
  // Both paths run in one test, each labelled by its own trace. The title is entered again and
  // Inv_Map emptied before each one.
  for (const char* road : {"_customEvent_NewGamePressed", "_customEvent_LoadSlot0"}) {
    SCOPED_TRACE(road);
    game.enter(kTitle);
    game.wait(100);  // the title has restored the store, automatic slot included
    // Emptying the map shows that it is rebuilt from nothing, not merely kept.
    game.setAttribute("Inv_Map", rt::Value(rt::makeStringMap()));
    game.shout(road);
    auto icons = game.attribute("Inv_Map").stringMap();
    ASSERT_NE(icons, nullptr);
    // The size equals the catalogue's length, so no key is missing and none is added.
    EXPECT_EQ(icons->size(), std::size(scripts::kit::INVENTORY_CATALOGUE));
    // Gives -1 for an absent entry or one that is not an actor type, so a wrong entry fails with a
    // number.
    auto iconOf = [&](const std::string& item) {
      auto type = icons->get(item).as<com::quentyl::models::actor::ActorType>();
      return type ? type->ID : -1;
    };
    for (const auto& row : scripts::kit::INVENTORY_CATALOGUE) EXPECT_EQ(iconOf(row.item), row.iconType) << row.item;
    for (const auto& [item, type] : kIcons) EXPECT_EQ(iconOf(item), type) << item;
  }
}

TEST_F(NewGame, TheResetBeforeARestoreLeavesTheInventoryAndTheTestItems) {
  enterTitleWithAPlayedGame();
  game.shout("_customEvent_ResetVars");
  expectStartValues(false);
  // The reset leaves the inventory and Inv_Map as they were (Pebble only), and makes no scene
  // switch and no sound.
  EXPECT_EQ(texts(game.attribute("Inventory")), (std::vector<std::string>{"Hammer", "Journal"}));
  EXPECT_EQ(game.attribute("Inv_Map").stringMap()->size(), 1u);
  EXPECT_TRUE(game.records.switches.empty());
  EXPECT_TRUE(game.records.sounds.empty());
}

TEST_F(NewGame, AnAutomaticSaveAsksFirstAndChangesNothing) {
  auto slot = rt::makeStringMap();
  slot->set("SaveDate", rt::Value("2026-12-01 20:00:00"));
  // A SaveSlot0 entry is present, so pressing New Game only opens the confirmation.
  game.setAttribute("SaveSlot0", rt::Value(slot));
  game.setAttribute("Hammer_PickedUp", true);
  game.enter(kTitle);
  game.shout("_customEvent_NewGamePressed");
  EXPECT_EQ(game.field(kTitleScript, "_ConfPromptOpen").toString(), "true");
  // Nothing is reset until the player answers.
  EXPECT_EQ(game.attribute("Hammer_PickedUp").toString(), "true");
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::YES_BUTTON).size(), 1u);
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::NO_BUTTON).size(), 1u);
  // Yes runs the new game, which clears Hammer_PickedUp, and removes the prompt's buttons.
  game.shout("_customEvent_YesPressed");
  EXPECT_EQ(game.attribute("Hammer_PickedUp").toString(), "false");
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::YES_BUTTON).empty());
}

TEST_F(NewGame, NothingHappensWhileAPanelIsOpen) {
  game.enter(kTitle);
  game.shout("_customEvent_SettingsPressed");
  // Records are cleared after the settings panel opens, so only what the New Game press does is
  // checked.
  game.records.clear();
  game.shout("_customEvent_NewGamePressed");
  EXPECT_TRUE(game.records.sounds.empty());
  EXPECT_TRUE(game.records.writes.empty());
}

TEST_F(NewGame, TheStartSequenceZoomsAndSwitchesToTheFirstIntroSlide) {
  game.enter(kTitle);
  // Watching records every change of the two fields, which changesOf reads back below.
  game.watch(kTitleScript, {"_ZoomFactor", "_IsZooming"});
  game.shout("_customEvent_NewGamePressed");
  // Channel 1 fades out with 4.0, and sound 1195 plays on channel 9.
  EXPECT_EQ(game.records.soundsOn(1).back().op, "fadeOut");
  EXPECT_EQ(game.records.soundsOn(1).back().amount, 4.0);
  EXPECT_EQ(game.records.soundsOn(9).back().sound, 1195);
  // At 2050 ms there is no switch yet, zooming is on, and sounds 1194 and 427 have played on
  // channels 8 and 10.
  game.wait(2050);
  EXPECT_TRUE(game.records.switches.empty());
  EXPECT_EQ(game.field(kTitleScript, "_IsZooming").toString(), "true");
  EXPECT_EQ(game.records.soundsOn(8).back().sound, 1194);
  EXPECT_EQ(game.records.soundsOn(10).back().sound, 427);
  // By 2110 ms the switch to scene 43 has come.
  game.wait(60);
  ASSERT_EQ(game.records.switches.size(), 1u) << "the switch comes 2.1 s after New Game";
  EXPECT_EQ(game.records.switches[0].scene, 43);
  // The extra 3800 ms leaves the zoom time to end.
  game.wait(3800);
  // The zoom grows by 0.004 every 32 ms and stops at the first factor not below 1.7.
  auto zooms = game.records.changesOf(kTitleScript, "_ZoomFactor");
  ASSERT_GE(zooms.size(), 176u);
  // Example: 1.0 plus 175 × 0.004 gives 1.7, the first value not below 1.7; after 174 steps the
  // factor is 1.696.
  EXPECT_EQ(zooms.size(), 176u) << "1.0, then 175 runs";
  const double last = scripts::kit::numberOf(zooms.back().value);
  const double applied = scripts::kit::numberOf(zooms[zooms.size() - 2].value);
  EXPECT_GE(last, 1.7);
  EXPECT_LT(applied, 1.7);
  // The engine holds the next-to-last factor: the value that reached 1.7 ends the zoom and is not
  // applied.
  EXPECT_NEAR(com::quentyl::Engine::engine->zoomMultiplier, applied, 1e-12);
}

}  // namespace
