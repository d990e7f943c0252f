// Saving the game into its slots (the save events of "Inventory_Behaviour" in the sample
// room 9834): the slot record, the save store written around Inv_Map, the notice or the
// error box, failures that keep the earlier file, and a game saved by one process and
// restored by another with every kind of value intact.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "game/kit/InventoryCatalogue.h"
#include "game/kit/SaveSlots.h"
#include "game/kit/SlotRecord.h"
#include "platform/SaveStore.h"
#include "support/TempStorage.h"
#include "support/game/GameHarness.h"
#include "support/game/GameInventory.h"

namespace {

using game_testing::GameHarness;
using game_testing::pagesOf;
using game_testing::setPages;
using testing_support::TempStorage;

// kRoom is the room each harness loads. kNotice is the actor type whose count these tests take as
// the number of save notices on screen.
constexpr int32_t kRoom = 9834, kNotice = 279;
const std::string kInventory = "Inventory_Behaviour";

// Slot 0 sends the bare event name, which the tests treat as the autosave. Any other slot appends
// its number, so slot 2 sends "_customEvent_SaveGame2".
void save(GameHarness& game, int slot) {
  game.say(kInventory, slot == 0 ? "_customEvent_SaveGame" : "_customEvent_SaveGame" + std::to_string(slot));
}

// Reads the game attribute "SaveSlot<n>" as a string map; slot 2 reads "SaveSlot2".
rt::StringMapPtr slotMap(const GameHarness& game, int slot) {
  return game.attribute("SaveSlot" + std::to_string(slot)).stringMap();
}

// Keys come back in the map's own iteration order, so comparing against an expected vector checks
// order as well as membership.
std::vector<std::string> keysOf(const rt::StringMapPtr& map) {
  std::vector<std::string> out;
  for (auto& [key, value] : *map) out.push_back(key);
  return out;
}

// Compared with the catalogue's row count to show the item catalogue is whole in memory.
size_t inventoryMapSize(const GameHarness& game) { return game.attribute("Inv_Map").stringMap()->size(); }

// Reads a field from the "mySave" record in the local store, which is what was written, not the
// game's in-memory attribute.
rt::Value stored(const std::string& name) { return platform::SaveStore::getLocal("mySave")->data->getField(name); }

TEST(SaveSlots, ASaveFillsItsSlotWithTheRecordAndTheDateAndLeavesTheOthers) {
  TempStorage storage;
  GameHarness game(kRoom);
  setPages(game, {{"Hammer", "Coal"}, {}, {}, {"Rat"}});
  game.setAttribute("Current_Scene", "Scene_Studio");
  game.setAttribute("GameTimer", 754);
  game.setAttribute("Cutscene", true);
  game.attribute("DeathsCount").list()->set(9, 2);
  // Slot 3 is given one key beforehand, so the check below can show that saving into slot 2 left
  // it untouched.
  game.attribute("SaveSlot3").stringMap()->set("SaveDate", rt::Value("2020-01-01 00:00:00"));
  // Taken before the save; the date may equal this second or the next, which covers a save that
  // crosses a second boundary.
  const std::time_t before = std::time(nullptr);
  save(game, 2);

  auto slot = slotMap(game, 2);
  std::vector<std::string> expectedKeys;
  // The expected keys are the SLOT_KEYS names in their order with SaveDate last. The size check of
  // 95 below then means 94 slot keys plus the date.
  for (const auto& key : scripts::kit::SLOT_KEYS) expectedKeys.emplace_back(key.name);
  expectedKeys.emplace_back("SaveDate");
  EXPECT_EQ(keysOf(slot), expectedKeys);
  EXPECT_EQ(slot->size(), 95u);
  EXPECT_EQ(slot->get("Current_Scene").toString(), "Scene_Studio");
  EXPECT_EQ(slot->get("GameTimer"), rt::Value(754));
  EXPECT_EQ(slot->get("Cutscene"), rt::Value(true));
  const std::string date = slot->get("SaveDate").toString();
  EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << date;
  EXPECT_TRUE(date == scripts::kit::saveDateText(before) || date == scripts::kit::saveDateText(before + 1)) << date;

  // Inventory pages are saved as Slot<slot>Inv<page> lists with pages counted from 1. The first
  // page {"Hammer", "Coal"} becomes a list of 2 with "Coal" at index 1.
  EXPECT_EQ(game.attribute("Slot2Inv1").list()->length(), 2);
  EXPECT_EQ(game.attribute("Slot2Inv1").list()->get(1).toString(), "Coal");
  EXPECT_TRUE(game.attribute("Slot2Inv2").list()->empty());
  EXPECT_EQ(game.attribute("Slot2Inv4").list()->get(0).toString(), "Rat");
  // The death counts are saved under a two-digit slot number, and the value set at index 9 above
  // is carried over.
  EXPECT_EQ(game.attribute("SaveSlot02DeathsCount").list()->length(), 15);
  EXPECT_EQ(game.attribute("SaveSlot02DeathsCount").list()->get(9), rt::Value(2));
  EXPECT_EQ(game.attribute("CurrentSaveSlot"), rt::Value(2));
  EXPECT_TRUE(slotMap(game, 0)->empty());
  EXPECT_TRUE(slotMap(game, 1)->empty());
  EXPECT_EQ(keysOf(slotMap(game, 3)), std::vector<std::string>{"SaveDate"}) << "other slots are left as they were";

  // Growing the live Inventory after the save must leave Slot2Inv1 at 2 entries.
  game.attribute("Inventory").list()->push(rt::Value("Rat"));
  EXPECT_EQ(game.attribute("Slot2Inv1").list()->length(), 2) << "the slot holds a copy";
  // The slot 0 save fills slot 0 with the same 95 keys but does not move CurrentSaveSlot off 2.
  save(game, 0);
  EXPECT_EQ(game.attribute("CurrentSaveSlot"), rt::Value(2)) << "an autosave keeps the manual slot";
  EXPECT_EQ(slotMap(game, 0)->size(), 95u);
}

TEST(SaveSlots, TheDateIsTheLocalTimeWithEveryFieldZeroPadded) {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 7;
  local.tm_min = 0;
  local.tm_sec = 9;
  // tm_isdst = -1 lets mktime decide daylight saving, so the local fields come back unchanged.
  // tm_mon counts from 0 (2 is March) and tm_year from 1900.
  local.tm_isdst = -1;
  EXPECT_EQ(scripts::kit::saveDateText(std::mktime(&local)), "2024-03-05 07:00:09");
}

TEST(SaveSlots, ASecondSaveIntoASlotLeavesExactlyTheSecondState) {
  TempStorage storage;
  GameHarness game(kRoom);
  auto locks = game.attribute("LockPuzzleList").list();
  setPages(game, {{"Hammer", "Coal", "Rat"}});
  // The lock list becomes 1..6 before the first save.
  for (int i = 0; i < 6; ++i) locks->set(i, i + 1);
  save(game, 1);
  setPages(game, {{"Nails"}});
  locks->clear();
  locks->push(9);
  // DeathsCount is replaced by an empty list, and after the second save the slot's copy is empty
  // as well.
  game.setAttribute("DeathsCount", rt::Value(std::make_shared<rt::List>()));
  save(game, 1);
  EXPECT_EQ(game.attribute("Slot1Inv1").list()->length(), 1);
  EXPECT_EQ(game.attribute("Slot1Inv1").list()->get(0).toString(), "Nails");
  EXPECT_TRUE(game.attribute("SaveSlot01DeathsCount").list()->empty());
  auto slotLocks = game.attribute("SaveSlot1LockList").list();
  // Only position 0 is rewritten by the one-entry list {9}; position 1 keeps the 2 from the first
  // save.
  ASSERT_EQ(slotLocks->length(), 6) << "the lock digits are overwritten position by position";
  EXPECT_EQ(slotLocks->get(0), rt::Value(9));
  EXPECT_EQ(slotLocks->get(1), rt::Value(2));
}

// The store always receives Inv_Map empty, and the game has it whole again right after
// every save, whatever the save's outcome.
TEST(SaveSlots, TheStoreHoldsTheItemCatalogueEmptyAndTheGameHasItWholeAfterEverySave) {
  TempStorage storage;
  GameHarness game(kRoom);
  const size_t rows = std::size(scripts::kit::INVENTORY_CATALOGUE);
  ASSERT_EQ(inventoryMapSize(game), rows);
  // Slots 0 to 3 are each checked: the store must hold an empty Inv_Map while memory holds the
  // full catalogue.
  for (int slot = 0; slot <= 3; ++slot) {
    save(game, slot);
    EXPECT_EQ(inventoryMapSize(game), rows) << slot;
    auto inStore = stored("Inv_Map").stringMap();
    ASSERT_TRUE(inStore) << slot;
    EXPECT_TRUE(inStore->empty()) << slot;
  }
  // Adding an item right after the saves depends on Inv_Map being whole in memory again.
  game.say(kInventory, "_customBlock_SCENEAddToInvWithEffect", rt::makeList(rt::Value("Phone"), 0, 0));
  EXPECT_EQ(game.actorsOfType(1156).size(), 1u) << "an item added right after a save finds its icon";
}

// A manual save shows the notice at once, an autosave and a death half a second later;
// two saves close together show two.
TEST(SaveSlots, TheSaveNoticeComesAtOnceForAManualSaveAndHalfASecondLaterOtherwise) {
  TempStorage storage;
  GameHarness game(kRoom);
  // A manual save into slot 3 shows its notice at once, on HUD3 at x 5.
  save(game, 3);
  ASSERT_EQ(game.actorsOfType(kNotice).size(), 1u);
  EXPECT_EQ(game.actorsOfType(kNotice)[0]->getX(false), 5);
  EXPECT_EQ(game.actorsOfType(kNotice)[0]->getLayerName().toString(), "HUD3");
  // Both the autosave and the death counter schedule a notice. At 490 ms only the first notice
  // exists; one more step brings the count to 3.
  save(game, 0);
  game.say(kInventory, "_customBlock_Increment_Death_Counter", rt::makeList(1));
  game.wait(490);
  EXPECT_EQ(game.actorsOfType(kNotice).size(), 1u);
  game.step();
  EXPECT_EQ(game.actorsOfType(kNotice).size(), 3u);
}

// A save that cannot be written tells the player, keeps the earlier file byte for byte
// and leaves the game as after a save: the item catalogue whole, the slot filled in
// memory for the next save that works.
TEST(SaveSlots, AFailedSaveTellsThePlayerAndKeepsTheEarlierFile) {
  struct Case {
    const char* what;
    // Set for cases that a process with elevated privileges may get past; those cases are skipped
    // when the folder stays writable.
    bool asRootCannotFail;
    std::function<void(const std::string&dir)> block, unblock;
  };
  // The current file-size limit is kept so the full-disk case can restore it.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const std::vector<Case> cases = {
      {"a folder that cannot be written", true, [](const std::string& dir) { chmod(dir.c_str(), 0555); },
       [](const std::string& dir) { chmod(dir.c_str(), 0755); }},
      {"a full disk", false,
       [limit](const std::string&) {
         // Lowers the soft file-size limit to 512 bytes so that writing the save file fails the
         // way a full disk would.
         rlimit small = limit;
         small.rlim_cur = 512;
         setrlimit(RLIMIT_FSIZE, &small);
       },
       [limit](const std::string&) { setrlimit(RLIMIT_FSIZE, &limit); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempStorage storage;
    GameHarness game(kRoom);
    setPages(game, {{"Hammer"}});
    save(game, 1);
    // The earlier file from the slot 1 save is read back so the failed save can be compared byte
    // for byte.
    const std::string file = storage.file("mySave.sol");
    const std::string earlier = testing_support::readFile(file);
    ASSERT_FALSE(earlier.empty());
    c.block(storage.path());
    // Checked after blocking: if the folder is still writable, the permission case cannot fail and
    // is skipped below.
    const bool rootWrites = c.asRootCannotFail && access(storage.path().c_str(), W_OK) == 0;
    setPages(game, {{"Hammer", "Coal"}});
    // Records are cleared so that only the failed save's messages and notices are counted.
    game.records.clear();
    save(game, 2);
    c.unblock(storage.path());
    if (rootWrites) continue;  // permissions do not hold this process back
    EXPECT_EQ(testing_support::readFile(file), earlier);
    EXPECT_EQ(game.attribute("SystemDialog").toString(), "ERROR: Could not save the game");
    ASSERT_FALSE(game.records.messages.empty());
    bool told = false;
    for (auto& m : game.records.messages)
      told |= m.to == "Dialog_Behaviour" && m.name == "_customEvent_SystemDialogTrigger";
    EXPECT_TRUE(told);
    EXPECT_EQ(game.actorsOfType(kNotice).size(), 1u) << "only the first save's notice";
    EXPECT_EQ(inventoryMapSize(game), std::size(scripts::kit::INVENTORY_CATALOGUE));
    // Memory is updated even though the write failed: slot 2 holds the two items and is the
    // current slot.
    EXPECT_EQ(game.attribute("Slot2Inv1").list()->length(), 2);
    EXPECT_EQ(game.attribute("CurrentSaveSlot"), rt::Value(2));
    bool traced = false;
    // rfind with position 0 is a prefix test on each trace line.
    for (auto& m : game.traces.messages()) traced |= m.rfind("Error: Failed to flush save file: ", 0) == 0;
    EXPECT_TRUE(traced);
  }
}

// ---- One process saves, another restores -------------------------------------------

// Game attributes of every kind the store keeps, set before the save and compared after
// the restore.
struct Saved {
  std::string name;
  rt::Value value;
};
// Covers an int, a float, both booleans, a string, a mixed list holding a null, a nested map and a
// bare null. The map's name has a quote and a newline, so escaping must survive the round trip.
std::vector<Saved> savedValues() {
  auto list = rt::makeList(rt::Value(1), rt::Value(2.5), rt::Value("three"), rt::Value(false), rt::Value());
  auto map = rt::makeStringMap();
  map->set("depth", rt::Value(3));
  map->set("name", rt::Value("Quellby \"senior\"\n"));
  map->set("inner", rt::Value(rt::makeList(rt::Value(7))));
  return {{"GameTimer", rt::Value(754)},
          {"Brightness", rt::Value(87.5)},
          {"Hammer_PickedUp", rt::Value(true)},
          {"Vero_Dead", rt::Value(false)},
          {"Current_Scene", rt::Value("Scene_Studio")},
          {"HeartbeatState", rt::Value(2)},
          {"Stairs_VaseState", rt::Value(42)},
          {"ChaseState", rt::Value(200.25)},
          {"Sample_List", rt::Value(list)},
          {"Sample_Map", rt::Value(map)},
          {"Sample_Null", rt::Value()}};
}

std::string kindsAndValues(const rt::Value& v) {
  // The kind number is paired with the text, so values of different kinds with the same text
  // compare as different.
  return std::to_string(static_cast<int>(v.kind())) + ":" + rt::Value(v).toString();
}

// Disabled so it runs only when the test below starts it in a child process with
// --gtest_also_run_disabled_tests; it reads the store the parent wrote.
TEST(SaveSlots, DISABLED_SecondProcessRestoresTheSlot) {
  GameHarness game(kRoom);
  // A fresh process starts with slot 1 empty, so anything found afterwards came from the file.
  ASSERT_TRUE(slotMap(game, 1)->empty());
  com::quentyl::behavior::Script::loadGame("mySave");
  scripts::kit::restoreSlot(1);
  for (const auto& s : savedValues())
    EXPECT_EQ(kindsAndValues(game.attribute(s.name)), kindsAndValues(s.value)) << s.name;
  EXPECT_EQ(pagesOf(game)[0], (std::vector<std::string>{"Hammer", "Coal"}));
  EXPECT_EQ(pagesOf(game)[3], (std::vector<std::string>{"Rat"}));
  // The three increments at cause 9, made after the manual save, reach the store: both the live
  // count and slot 0's copy read 3.
  EXPECT_EQ(game.attribute("DeathsCount").list()->get(9), rt::Value(3));
  EXPECT_EQ(game.attribute("SaveSlot00DeathsCount").list()->get(9), rt::Value(3));
  EXPECT_EQ(game.attribute("CurrentSaveSlot"), rt::Value(1));
  EXPECT_EQ(slotMap(game, 1)->size(), 95u);
  game.say(kInventory, "_customEvent_RefreshInv");
  EXPECT_EQ(game.actorsOfType(387).size(), 1u) << "the hammer's icon is on the page shown";
}

TEST(SaveSlots, AGameSavedInOneProcessIsRestoredFromItsSlotInAnother) {
  TempStorage storage;
  {
    GameHarness game(kRoom);
    setPages(game, {{"Hammer", "Coal"}, {}, {}, {"Rat"}});
    for (const auto& s : savedValues()) game.setAttribute(s.name, s.value);
    save(game, 1);
    game.say(kInventory, "_customBlock_Increment_Death_Counter", rt::makeList(9));
    game.say(kInventory, "_customBlock_Increment_Death_Counter", rt::makeList(9));
    game.say(kInventory, "_customBlock_Increment_Death_Counter", rt::makeList(9));
  }
  // The test binary's own path, read through the Linux /proc link.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The sharding variables are removed so the child's shard does not skip its one test.
  // PL_STORAGE_DIR points the child at the same storage, and all output goes to child.log.
  const std::string command =
      "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX PL_STORAGE_DIR='" + storage.path() + "' '" + self +
      "' --gtest_also_run_disabled_tests --gtest_filter=SaveSlots.DISABLED_SecondProcessRestoresTheSlot"
      " > '" +
      storage.file("child.log") + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string log = testing_support::readFile(storage.file("child.log"));
  EXPECT_EQ(status, 0) << log;
  // Also checked because a filter that matches nothing still exits with status 0.
  EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
}

}  // namespace
