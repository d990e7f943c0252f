// Saved games: every game attribute into a named store and back, single values, and
// the completion callbacks; a game saved by one process is restored by another.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "EngineHarness.h"
#include "platform/SaveStore.h"
#include "runtime/List.h"
#include "support/TempDir.h"
#include "support/TempStorage.h"

using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;

namespace {

using Store = testing_support::TempStorage;

// Records the calls of a completion callback.
struct Completion {
  std::vector<bool> calls;
  rt::FunctionPtr fn() {
    return rt::fn([this](bool ok) { calls.push_back(ok); });
  }
};

}  // namespace

TEST(SaveGame, GameAttributesGoIntoTheStoreAndComeBack) {
  Store store;
  EngineHarness h;
  Completion saved, loaded;
  Script::setGameAttribute("GameTimer", 1234);
  Script::saveGame("mySave", saved.fn());
  EXPECT_EQ(saved.calls, std::vector<bool>{true});
  Script::setGameAttribute("GameTimer", 0);
  Script::loadGame("mySave", loaded.fn());
  EXPECT_EQ(loaded.calls, std::vector<bool>{true});
  EXPECT_EQ(Script::getGameAttribute("GameTimer").toInt(), 1234);
}

TEST(SaveGame, SingleValuesAndMissingKeys) {
  Store store;
  EngineHarness h;
  Completion done;
  auto slot = rt::makeStringMap();
  slot->set("scene", rt::Value("Scene_Hall01"));
  Script::saveData("mySave", "SaveSlot9", rt::Value(slot), done.fn());
  Script::saveData("mySave", "Nothing", rt::Value(), nullptr);
  EXPECT_EQ(done.calls, std::vector<bool>{true});
  EXPECT_TRUE(Script::checkData("mySave", "SaveSlot9"));
  EXPECT_FALSE(Script::checkData("mySave", "Nothing"));
  Completion read;
  EXPECT_TRUE(Script::loadData("mySave", "Absent", read.fn()).isNull());
  EXPECT_EQ(read.calls, std::vector<bool>{true});

  auto deaths = Script::getGameAttribute("DeathsCount");
  Script::loadGame("mySave", nullptr);  // store fields become game attributes
  EXPECT_EQ(Script::getGameAttribute("SaveSlot9").stringMap()->get("scene").toString(), "Scene_Hall01");
  EXPECT_TRUE(Script::getGameAttribute("DeathsCount").same(deaths));  // not in the store: unchanged
}

TEST(SaveGame, AFailedWriteIsReportedToTheCallback) {
  testing_support::TempDir dir;
  std::string blocked = dir.file("not-a-folder");
  testing_support::writeFile(blocked, "x");
  platform::SaveStore::setStorageDir(blocked);
  EngineHarness h;
  Traces traces;
  Completion done;
  Script::saveGame("mySave", done.fn());
  platform::SaveStore::setStorageDir("");
  EXPECT_EQ(done.calls, std::vector<bool>{false});
  EXPECT_EQ(traces.count("Error: Failed to flush save file: ", true), 1);
}

// A store keeps what was written into it for the run: after a failed write the values
// are still there for every later open, while the file keeps its old content; a write
// that succeeds later puts them into the file.
TEST(SaveGame, ValuesOfAFailedWriteStayInTheStoreForTheRun) {
  Store store;
  EngineHarness h;
  Script::saveData("mySave", "Kept", 1, nullptr);
  const std::string file = store.file("mySave.sol");
  const std::string before = testing_support::readFile(file);

  // The temporary file cannot be renamed over a folder: every write of "mySave" fails.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  Completion failed;
  Script::setGameAttribute("GameTimer", 4321);
  Script::saveGame("mySave", failed.fn());
  Script::saveData("mySave", "SaveSlot1", "slot", failed.fn());
  Script::saveData("mySave", "Callback", rt::Value(rt::fn([] {})), failed.fn());
  EXPECT_EQ(failed.calls, (std::vector<bool>{false, false, false}));

  EXPECT_EQ(Script::loadData("mySave", "SaveSlot1", nullptr).toString(), "slot");
  EXPECT_TRUE(Script::checkData("mySave", "SaveSlot1"));
  Script::setGameAttribute("GameTimer", 0);
  Script::loadGame("mySave", nullptr);
  EXPECT_EQ(Script::getGameAttribute("GameTimer").toInt(), 4321);

  // Once the file can be written, the held values reach it with the next write; the
  // function that could never be written is not held, so it does not block that write.
  std::filesystem::remove(file);
  testing_support::writeFile(file, before);
  Completion saved;
  Script::saveData("mySave", "Other", 2, saved.fn());
  EXPECT_EQ(saved.calls, std::vector<bool>{true});
  auto onDisk = platform::SaveStore::getLocal("mySave");
  EXPECT_EQ(onDisk->data->getField("SaveSlot1").toString(), "slot");
  EXPECT_EQ(onDisk->data->getField("GameTimer").toInt(), 4321);
  EXPECT_EQ(onDisk->data->getField("Kept").toInt(), 1);
  EXPECT_FALSE(onDisk->data->hasField("Callback"));
}

// The second half of the test below, run in a process of its own.
TEST(SaveGame, DISABLED_SecondProcessRestoresTheGame) {
  EngineHarness h;
  ASSERT_EQ(Script::getGameAttribute("GameTimer").toInt(), 0);
  Script::loadGame("mySave", nullptr);
  EXPECT_EQ(Script::getGameAttribute("GameTimer").toInt(), 98765);
  EXPECT_EQ(Script::getGameAttribute("Current_Scene").toString(), "Scene_Studio");
  auto deaths = Script::getGameAttribute("DeathsCount").list();
  ASSERT_TRUE(deaths);
  EXPECT_EQ(deaths->get(3).toInt(), 2);
}

TEST(SaveGame, AGameSavedInOneProcessIsRestoredInAnother) {
  Store store;
  {
    EngineHarness h;
    Script::setGameAttribute("GameTimer", 98765);
    Script::setGameAttribute("Current_Scene", "Scene_Studio");
    Script::getGameAttribute("DeathsCount").list()->set(3, 2);
    Script::saveGame("mySave", nullptr);
  }
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The child runs the one test named here, whatever shard of the tests this process is.
  std::string command =
      "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX PL_STORAGE_DIR='" + store.path() + "' '" + self +
      "' --gtest_also_run_disabled_tests --gtest_filter=SaveGame.DISABLED_SecondProcessRestoresTheGame"
      " > '" +
      store.file("child.log") + "' 2>&1";
  int status = std::system(command.c_str());
  std::string log = testing_support::readFile(store.file("child.log"));
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
}
