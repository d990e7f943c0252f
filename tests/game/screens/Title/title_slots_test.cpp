// The save slots on the title: the slot texts, the load prompt's boxes and delete
// buttons, deleting a slot, the back key, and restoring a slot with every kind of
// value before the game leaves through the loading scene 111.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "support/game/GameHarness.h"
#include "support/game/SaveFixture.h"

namespace title_slots_test {

using game_testing::GameHarness;

constexpr int32_t kTitle = 42;
const std::string kTitleScript = "SceneEvents_42";

// Wraps the items in a new shared rt::List held by a Value.
rt::Value list(std::initializer_list<rt::Value> items) {
  return rt::Value(std::make_shared<rt::List>(std::vector<rt::Value>(items)));
}

// Builds a string-keyed map from the pairs in order and wraps it in a Value.
rt::Value slotMap(std::initializer_list<std::pair<const char*, rt::Value>> entries) {
  auto map = rt::makeStringMap();
  for (const auto& [k, v] : entries) map->set(k, v);
  return rt::Value(map);
}

// Returns each item as text, or an empty vector when the value is not a list, so a null or map
// attribute reads as empty.
std::vector<std::string> texts(const rt::Value& value) {
  std::vector<std::string> out;
  for (int32_t i = 0; value.isList() && i < value.list()->length(); ++i) out.push_back(value.list()->get(i).toString());
  return out;
}

std::string field(const GameHarness& game, const char* name) { return game.field(kTitleScript, name).toString(); }

class TitleSlots : public ::testing::Test {
 protected:
  // Slot 2 holds a game saved in the study; the others are empty.
  void SetUp() override {
    // These are set before entering, so they are in place when the title starts; slots 0, 1 and 3
    // hold nothing.
    game.setAttribute("SaveSlot2", slotMap({{"Current_Scene", rt::Value("Scene_Studio")},
                                            {"SaveDate", rt::Value("2026-12-01 20:15:00")},
                                            {"GameTimer", rt::Value(125)}}));
    game.setAttribute("SaveSlot02DeathsCount", list({1, 0, 2}));
    game.setAttribute("Slot2Inv1", list({"Phone", "Journal"}));
    game.setAttribute("Slot2Inv2", list({"Glue"}));
    game.setAttribute("SaveSlot2LockList", list({4, 2, 0, 1, 9, 7}));
    game.enter(kTitle);
    // Drops the records made by entering, so each test sees only its own switches.
    game.records.clear();
  }
  game_testing::SaveFixture save;
  GameHarness game{GameHarness::kQuietScene};
};

TEST_F(TitleSlots, TheSlotTextsShowRoomDatePlayTimeAndDeaths) {
  struct Case {
    rt::Value timer;
    const char* playTime;
  };
  // Play time is whole minutes, a colon, then the remaining seconds, unpadded: 125 gives 2:5, 3600
  // gives 60:0 with no hours, 59 gives 0:59, 62.5 gives 1:2.5 keeping the fraction, and no timer
  // gives 0:0.
  for (const Case& c : {Case{rt::Value(125), "2:5"}, Case{rt::Value(3600), "60:0"}, Case{rt::Value(59), "0:59"},
                        Case{rt::Value(62.5), "1:2.5"}, Case{rt::Value(), "0:0"}}) {
    // The map is edited in place, and each edit is expected to reach the title's next calculation.
    auto slot = game.attribute("SaveSlot2").stringMap();
    if (c.timer.isNull())
      slot->remove("GameTimer");
    else
      slot->set("GameTimer", c.timer);
    game.shout("_customEvent_CalcSaveSlotsText");
    EXPECT_EQ(field(game, "_SSlot02PlayTime"), c.playTime) << c.timer.toString();
  }
  EXPECT_EQ(field(game, "_SSlot02Scene"), "Study Room");
  EXPECT_EQ(field(game, "_SSlot02Date"), "2026-12-01 20:15:00");
  // Deaths are the sum of SaveSlot02DeathsCount, 1 + 0 + 2 = 3; the empty slot 1 shows "null" for
  // scene and date and 0 deaths.
  EXPECT_EQ(field(game, "_SSlot02Deaths"), "3");
  EXPECT_EQ(field(game, "_SSlot01Scene"), "null");
  EXPECT_EQ(field(game, "_SSlot01Date"), "null");
  EXPECT_EQ(field(game, "_SSlot01Deaths"), "0");

  // 1 + 0 for the null + 2.5 = 3.5 rounds down to 3, and a scene key with no room name gives
  // "null".
  game.setAttribute("SaveSlot02DeathsCount", list({1, rt::Value(), 2.5}));
  game.attribute("SaveSlot2").stringMap()->set("Current_Scene", rt::Value("Scene_Nowhere"));
  game.shout("_customEvent_CalcSaveSlotsText");
  EXPECT_EQ(field(game, "_SSlot02Deaths"), "3") << "a null entry counts 0; the total is rounded down";
  EXPECT_EQ(field(game, "_SSlot02Scene"), "null");
}

TEST_F(TitleSlots, TheLoadPromptOffersOnlyTheSlotsThatHoldAGame) {
  game.shout("_customEvent_ContinuePressed");
  EXPECT_EQ(field(game, "_LoadPromptOpen"), "true");
  // There are four boxes, for the automatic slot and slots 1 to 3, but a delete button stands only
  // beside slot 2, the one holding a game.
  auto boxes = game.actorsOfType(scripts::SceneEvents_42::SLOT_BOX);
  ASSERT_EQ(boxes.size(), 4u);
  auto deletes = game.actorsOfType(scripts::SceneEvents_42::DELETE_BUTTON);
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0]->getX(), 426);
  EXPECT_EQ(deletes[0]->getY(), 192);
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::CLOSE_BUTTON).size(), 1u);
  // Opened again after a no answer: one set of actors.
  game.shout("_customEvent_DeleteSlot2Pressed");
  game.shout("_customEvent_NoPressed");
  EXPECT_EQ(field(game, "_SelectedSaveSlot"), "5");
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::SLOT_BOX).size(), 4u);
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::DELETE_BUTTON).size(), 1u);
  EXPECT_EQ(game.actorsOfType(scripts::SceneEvents_42::CLOSE_BUTTON).size(), 1u);
}

TEST_F(TitleSlots, DeletingASlotEmptiesItsAttributesAndWritesTheStore) {
  game.shout("_customEvent_ContinuePressed");
  game.shout("_customEvent_DeleteSlot2Pressed");
  EXPECT_EQ(field(game, "_DeleteConfPromptOpen"), "true");
  EXPECT_EQ(field(game, "_LoadPromptOpen"), "false");
  // Yes clears slot 2 in every attribute that stores it: the slot map and both inventory lists are
  // emptied, the lock list becomes six zeros, the deaths list fifteen zeros, the item map is
  // emptied, and the empty map is written to the store.
  game.shout("_customEvent_YesPressed");
  EXPECT_EQ(game.attribute("SaveSlot2").stringMap()->size(), 0u);
  EXPECT_TRUE(texts(game.attribute("Slot2Inv1")).empty());
  EXPECT_TRUE(texts(game.attribute("Slot2Inv2")).empty());
  EXPECT_EQ(texts(game.attribute("SaveSlot2LockList")), std::vector<std::string>(6, "0"));
  EXPECT_EQ(texts(game.attribute("SaveSlot02DeathsCount")), std::vector<std::string>(15, "0"));
  EXPECT_EQ(game.attribute("Inv_Map").stringMap()->size(), 0u);
  EXPECT_TRUE(save.stored("SaveSlot2").isStringMap());
  EXPECT_EQ(save.stored("SaveSlot2").stringMap()->size(), 0u);
  // Afterwards the load prompt is open again with _SelectedSaveSlot at 5 and no delete button,
  // since no slot holds a game.
  EXPECT_EQ(field(game, "_SelectedSaveSlot"), "5");
  EXPECT_EQ(field(game, "_LoadPromptOpen"), "true");
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::DELETE_BUTTON).empty())
      << "the reopened prompt shows slot 2 empty";
}

TEST_F(TitleSlots, TheBackKeyStepsBackOnePromptAndQuitsFromTheMenu) {
  game.shout("_customEvent_ContinuePressed");
  game.shout("_customEvent_DeleteSlot2Pressed");
  // The back key acts on release: the press plus a step leaves the delete confirmation open.
  game.pressKey("Escape");
  game.step();
  EXPECT_EQ(field(game, "_DeleteConfPromptOpen"), "true") << "the press does nothing";
  game.releaseKey("Escape");
  game.step();
  // Each release steps back one level: from the delete confirmation to the load prompt, from the
  // load prompt to the menu with its slot boxes removed, and from the menu it stops the
  // application.
  EXPECT_EQ(field(game, "_DeleteConfPromptOpen"), "false");
  EXPECT_EQ(field(game, "_LoadPromptOpen"), "true");
  EXPECT_EQ(field(game, "_SelectedSaveSlot"), "5");
  game.pressKey("Escape");
  game.step();
  game.releaseKey("Escape");
  game.step();
  EXPECT_EQ(field(game, "_LoadPromptOpen"), "false");
  EXPECT_TRUE(game.actorsOfType(scripts::SceneEvents_42::SLOT_BOX).empty());
  EXPECT_TRUE(platform::Application::current()->running());
  game.pressKey("Escape");
  game.step();
  game.releaseKey("Escape");
  game.step();
  EXPECT_FALSE(platform::Application::current()->running());
}

TEST_F(TitleSlots, RestoringASlotBringsBackEveryValueKindAndLeavesForItsRoom) {
  // Adds keys of each value kind to the shared slot map, then writes it to the store together with
  // the four lists.
  auto slot = game.attribute("SaveSlot2").stringMap();
  slot->set("Hammer_PickedUp", rt::Value(true));
  slot->set("Chased", rt::Value(false));
  slot->set("HeartbeatState", rt::Value(3.0));
  slot->set("Stairs_VaseState", rt::Value(12.0));
  slot->set("Mandrake_State", rt::Value(2.5));
  slot->set("Selected_Item", rt::Value("Glue"));
  slot->set("Cutscene", rt::Value(true));
  save.write({{"SaveSlot2", rt::Value(slot)},
              {"Slot2Inv1", list({"Phone", "Journal"})},
              {"Slot2Inv2", list({"Glue"})},
              {"SaveSlot2LockList", list({4, 2, 0, 1, 9, 7})},
              {"SaveSlot02DeathsCount", list({1, 0, 2})}});
  // Inventory and Inv_Map are given values that the restore must replace.
  game.setAttribute("Inventory", list({"Hammer"}));
  game.setAttribute("Inv_Map", rt::Value(rt::makeStringMap()));
  game.shout("_customEvent_ContinuePressed");
  game.shout("_customEvent_LoadSlot2Pressed");
  EXPECT_EQ(field(game, "_LoadConfPromptOpen"), "true");
  // Yes restores every key of the slot as an attribute of the same name.
  game.shout("_customEvent_YesPressed");

  EXPECT_EQ(game.attribute("Hammer_PickedUp").toString(), "true");
  EXPECT_EQ(game.attribute("Chased").toString(), "false");
  EXPECT_TRUE(game.attribute("HeartbeatState").isInt()) << "a stored 3.0 comes back as the integer 3";
  EXPECT_EQ(game.attribute("HeartbeatState").toString(), "3");
  EXPECT_TRUE(game.attribute("Stairs_VaseState").isFloat()) << "12 stays as stored";
  EXPECT_EQ(game.attribute("Mandrake_State").toString(), "2.5");
  EXPECT_EQ(game.attribute("Selected_Item").toString(), "Glue");
  EXPECT_EQ(game.attribute("Cutscene").toString(), "true") << "every key of the slot is restored";
  EXPECT_EQ(game.attribute("GameTimer").toString(), "125");
  // The four stored lists come back under other names: Slot2Inv1 as Inventory, Slot2Inv2 as
  // Inventory2, SaveSlot2LockList as LockPuzzleList and SaveSlot02DeathsCount as DeathsCount.
  EXPECT_EQ(texts(game.attribute("Inventory")), (std::vector<std::string>{"Phone", "Journal"}));
  EXPECT_EQ(texts(game.attribute("Inventory2")), std::vector<std::string>{"Glue"});
  EXPECT_EQ(texts(game.attribute("LockPuzzleList")), (std::vector<std::string>{"4", "2", "0", "1", "9", "7"}));
  EXPECT_EQ(texts(game.attribute("DeathsCount")), (std::vector<std::string>{"1", "0", "2"}));
  // The slot number becomes the integer 2, the music is set to "none", both scene attributes name
  // the saved room, Inv_Map is refilled with at least 26 entries including Phone, and the game
  // leaves through scene 111.
  EXPECT_TRUE(game.attribute("CurrentSaveSlot").isInt());
  EXPECT_EQ(game.attribute("CurrentSaveSlot").toString(), "2");
  EXPECT_EQ(game.attribute("BackgroundMusic").toString(), "none");
  EXPECT_EQ(game.attribute("Current_Scene").toString(), "Scene_Studio");
  EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Studio");
  EXPECT_GE(game.attribute("Inv_Map").stringMap()->size(), 26u);
  EXPECT_TRUE(game.attribute("Inv_Map").stringMap()->exists("Phone"));
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 111);
}

TEST_F(TitleSlots, AnEmptyAutomaticSlotCannotBeLoaded) {
  game.shout("_customEvent_ContinuePressed");
  // The automatic slot's box is the first, at y 132; loading it while it is empty switches
  // nothing.
  auto autoBox = game.actorsOfType(scripts::SceneEvents_42::SLOT_BOX).at(0);
  EXPECT_EQ(autoBox->getY(), 132);
  game.shout("_customEvent_LoadSlot0");
  EXPECT_TRUE(game.records.switches.empty());

  // Once slot 0 holds a game in both the attribute and the store, the same message loads it at
  // once, with no confirmation, and records slot 0.
  game.setAttribute("SaveSlot0", slotMap({{"Current_Scene", rt::Value("Scene_Hall01")}, {"SaveDate", rt::Value("d")}}));
  save.write({{"SaveSlot0", game.attribute("SaveSlot0")}});
  game.shout("_customEvent_LoadSlot0");
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Hall01");
  EXPECT_EQ(game.attribute("CurrentSaveSlot").toString(), "0");
}

TEST_F(TitleSlots, AnEmptySlotRestoresTheStartValuesAndEmptyLists) {
  game.setAttribute("Current_Scene", "Scene_Hall02");
  game.setAttribute("Hammer_PickedUp", true);
  game.setAttribute("Inventory", list({"Hammer"}));
  game.setAttribute("DeathsCount", list({4}));
  game.shout("_customEvent_LoadSlot1");  // the store is empty: nothing is read from it
  // Loading the empty slot 1 resets attributes to their start values, the flag to false and every
  // list to empty, while Next_Scene takes the Current_Scene set before the load.
  EXPECT_EQ(game.attribute("Hammer_PickedUp").toString(), "false");
  EXPECT_TRUE(texts(game.attribute("Inventory")).empty());
  EXPECT_TRUE(texts(game.attribute("DeathsCount")).empty());
  EXPECT_TRUE(texts(game.attribute("LockPuzzleList")).empty());
  EXPECT_EQ(game.attribute("Next_Scene").toString(), "Scene_Hall02");
  EXPECT_EQ(game.attribute("CurrentSaveSlot").toString(), "1");
  ASSERT_EQ(game.records.switches.size(), 1u);
}

TEST_F(TitleSlots, AYesOnTheLoadConfirmationWithoutASlotLoadsNothing) {
  // The confirmation is opened without choosing a slot, so Yes only closes it.
  game.shout("_customEvent_OpenLoadConfPrompt");
  game.shout("_customEvent_YesPressed");
  EXPECT_EQ(field(game, "_LoadConfPromptOpen"), "false");
  EXPECT_TRUE(game.records.switches.empty());
}

TEST_F(TitleSlots, AFailedSaveIsShownToThePlayer) {
  // A folder that does not exist makes the save fail; the fixture's folder is set back before the
  // check, so the rest of the test uses its usual store.
  platform::SaveStore::setStorageDir("/proc/no-such-folder");
  game.shout("_customEvent_SaveGame");
  platform::SaveStore::setStorageDir(save.path());
  // The failure reaches the player through the SystemDialog attribute.
  EXPECT_EQ(game.attribute("SystemDialog").toString(), "ERROR: Could not save the game");
}

}  // namespace title_slots_test
