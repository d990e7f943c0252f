#include "platform/SaveStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/app/Application.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Serializer.h"
#include "runtime/Trace.h"
#include "support/ScopedEnv.h"
#include "support/TempStorage.h"

using platform::SaveStore;
using testing_support::readFile;
using testing_support::TempStorage;
using testing_support::writeFile;

namespace {
class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::setTraceSink([this](const std::string& line) { traces.push_back(line); });
  }
  void TearDown() override { rt::setTraceSink({}); }
  std::string storeFile(const std::string& name = "mySave") const { return dir.file(name + ".sol"); }
  // The names of the files in the storage folder.
  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    return names;
  }

  TempStorage dir;
  std::vector<std::string> traces;
};
}  // namespace

TEST_F(SaveStoreTest, NeverWrittenStoreIsEmptyAndCreatesNoFile) {
  auto store = SaveStore::getLocal("mySave");
  EXPECT_EQ(store->name(), "mySave");
  EXPECT_TRUE(store->data->fieldNames().empty());
  EXPECT_FALSE(std::filesystem::exists(storeFile()));
  EXPECT_TRUE(traces.empty());
}

TEST_F(SaveStoreTest, FlushWritesTheRecordAndANewOpenReadsIt) {
  auto store = SaveStore::getLocal("mySave");
  store->data->setField("Chased", false);
  store->data->setField("GameTimer", 125);
  store->data->setField("Current_Scene", "Scene_Hall01");
  store->data->setField("Brightness", 0.5);
  EXPECT_EQ(store->flush(), SaveStore::FlushStatus::Flushed);
  EXPECT_EQ(store->filePath(), storeFile());
  EXPECT_EQ(readFile(storeFile()), "oy6:Chasedfy9:GameTimeri125y13:Current_Sceney12:Scene_Hall01y10:Brightnessd0.5g");
  EXPECT_EQ(files(), std::set<std::string>{"mySave.sol"});  // no temporary file stays

  auto again = SaveStore::getLocal("mySave");
  EXPECT_NE(again->data, store->data);  // every open is its own copy
  EXPECT_TRUE(again->data->getField("GameTimer").isInt());
  EXPECT_EQ(again->data->getField("Current_Scene").str(), "Scene_Hall01");
}

TEST_F(SaveStoreTest, EmptyStoreWritesOg) {
  SaveStore::getLocal("empty")->flush();
  EXPECT_EQ(readFile(storeFile("empty")), "og");
  writeFile(storeFile("blank"), "");
  EXPECT_TRUE(SaveStore::getLocal("blank")->data->fieldNames().empty());
  EXPECT_TRUE(traces.empty());  // an empty file is no failure
}

TEST_F(SaveStoreTest, LaterWriteOfTwoCopiesWins) {
  auto a = SaveStore::getLocal("mySave");
  auto b = SaveStore::getLocal("mySave");
  a->data->setField("x", 1);
  b->data->setField("y", 2);
  a->flush();
  b->flush();
  auto c = SaveStore::getLocal("mySave");
  EXPECT_FALSE(c->data->hasField("x"));
  EXPECT_EQ(c->data->getField("y").intValue(), 2);
}

TEST_F(SaveStoreTest, UnreadableStoreIsKeptAsideAndOpensEmpty) {
  const char* bad[] = {
      "oy1:ai1j",        // a tag not in the format
      "oy5:ai1g",        // a length past the end
      "oy1:ar7g",        // a reference to nothing
      "oy1:aR4g",        // a text reference to nothing
      "oy1:ay3:ab",      // text ending early
      "oy1:aai1i2g",     // a list without "h" before the record ends
      "oy1:aai1i2",      // a list without "h" at the end of the file
      "oi1i2g",          // a record key that is not a text
      "ai1h",            // not a record
      "oy1:axy4:boomg",  // a raised error
  };
  for (const char* text : bad) {
    std::filesystem::remove(storeFile() + ".bad");
    writeFile(storeFile(), text);
    traces.clear();
    auto store = SaveStore::getLocal("mySave");
    EXPECT_TRUE(store->data->fieldNames().empty()) << text;
    EXPECT_EQ(readFile(storeFile() + ".bad"), text);
    ASSERT_EQ(traces.size(), 1u) << text;
    EXPECT_NE(traces[0].find("Save store mySave is unreadable"), std::string::npos) << traces[0];
    EXPECT_NE(traces[0].find("mySave.sol.bad"), std::string::npos) << traces[0];

    // The next write replaces the store but not the copy kept aside.
    store->data->setField("fresh", 1);
    store->flush();
    EXPECT_EQ(readFile(storeFile()), "oy5:freshi1g");
    EXPECT_EQ(readFile(storeFile() + ".bad"), text);
  }
}

TEST_F(SaveStoreTest, FailedWriteLeavesThePreviousFileUntouched) {
  auto store = SaveStore::getLocal("mySave");
  store->data->setField("GameTimer", 125);
  store->flush();
  const std::string before = readFile(storeFile());

  // A value that cannot be written.
  store->data->setField("callback", rt::fn([] {}));
  EXPECT_THROW(
      {
        try {
          store->flush();
        } catch (const rt::Error& e) {
          EXPECT_STREQ(e.what(), "Cannot serialize function");
          throw;
        }
      },
      rt::Error);
  EXPECT_EQ(readFile(storeFile()), before);

  EXPECT_EQ(files(), std::set<std::string>{"mySave.sol"});
}

TEST_F(SaveStoreTest, WriteBeyondTheFileSizeLimitFailsCleanly) {
  auto store = SaveStore::getLocal("mySave");
  store->data->setField("GameTimer", 125);
  store->flush();
  const std::string before = readFile(storeFile());

  store->data->setField("big", std::string(64 * 1024, 'x'));
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit low = old;
  low.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
  std::string error;
  try {
    store->flush();  // without SIGXFSZ ignored, the process would end here
  } catch (const rt::Error& e) {
    error = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_NE(error.find("write failed"), std::string::npos) << error;
  EXPECT_EQ(readFile(storeFile()), before);
  EXPECT_EQ(files(), std::set<std::string>{"mySave.sol"});
}

// Values that the writer could produce but the reader bounds: a write must refuse them
// (the file keeps its content) rather than report success for a store that would open
// empty next time.
TEST_F(SaveStoreTest, WriterRefusesWhatTheReaderWouldRefuse) {
  auto sharedText = std::make_shared<rt::List>();
  sharedText->items.assign(70000, rt::Value(std::string(1000, 'a')));  // one text, "R0" 69,999 times
  auto nulls = std::make_shared<rt::List>();
  nulls->items.resize(1100000);  // one "u" run, past the reader's count of nulls
  rt::Value deep = rt::makeList(1);
  for (int i = 0; i < rt::Serializer::kMaxDepth - 2; ++i) deep = rt::makeList(deep);  // 256 containers with the store
  const std::pair<const char*, rt::Value> cases[] = {
      {"a text shared 70,000 times", rt::Value(sharedText)},
      {"1,100,000 nulls", rt::Value(nulls)},
      {"a value inside 256 containers", deep},
  };
  for (const auto& [what, value] : cases) {
    auto store = SaveStore::getLocal("mySave");
    store->data->setField("GameTimer", 125);
    store->flush();
    store->data->setField("slot", value);
    std::string error;
    try {
      store->flush();
    } catch (const rt::Error& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("would not read back"), std::string::npos) << what << ": " << error;
    EXPECT_EQ(readFile(storeFile()), "oy9:GameTimeri125g") << what;
    EXPECT_EQ(files(), std::set<std::string>{"mySave.sol"}) << what;
  }
}

TEST_F(SaveStoreTest, EveryUnreadableVersionIsKeptAside) {
  writeFile(storeFile(), "oy1:ai1j");
  SaveStore::getLocal("mySave");
  SaveStore::getLocal("mySave");  // the same bytes again: kept once
  writeFile(storeFile(), "oy1:ai2j");
  SaveStore::getLocal("mySave");
  writeFile(storeFile(), "oy1:ai3j");
  SaveStore::getLocal("mySave");
  EXPECT_EQ(files(), (std::set<std::string>{"mySave.sol", "mySave.sol.bad", "mySave.sol.bad.1", "mySave.sol.bad.2"}));
  EXPECT_EQ(readFile(storeFile() + ".bad"), "oy1:ai1j");
  EXPECT_EQ(readFile(storeFile() + ".bad.1"), "oy1:ai2j");
  EXPECT_EQ(readFile(storeFile() + ".bad.2"), "oy1:ai3j");
  EXPECT_NE(traces.back().find("kept as " + storeFile() + ".bad.2"), std::string::npos) << traces.back();
}

// A write killed before its rename leaves its temporary file; the next open of the
// store removes the files of processes that no longer run, and only those.
TEST_F(SaveStoreTest, OpeningRemovesTheTemporaryFilesOfEndedWriters) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string dead = std::to_string(ended), self = std::to_string(getpid()), parent = std::to_string(getppid());
  writeFile(storeFile(), "oy1:ai1g");
  const std::set<std::string> kept = {
      "mySave.sol",
      "mySave.sol." + self + "-3.tmp",    // this process's own
      "mySave.sol." + parent + "-0.tmp",  // a running process's
      "other.sol." + dead + "-0.tmp",     // another store's
      "mySave.sol.bad",
      "mySave.sol." + dead + ".tmp",  // not a name the store writes
      "mySave.sol.x" + dead + "-0.tmp",
      "mySave.sol.0-1.tmp",  // no process has the id 0
  };
  for (const auto& name : kept)
    if (name != "mySave.sol") writeFile(dir.file(name), "partial");
  writeFile(dir.file("mySave.sol." + dead + "-0.tmp"), "oy1:");
  writeFile(dir.file("mySave.sol." + dead + "-12.tmp"), "");

  auto store = SaveStore::getLocal("mySave");
  EXPECT_EQ(store->data->getField("a").intValue(), 1);
  EXPECT_EQ(files(), kept);
  EXPECT_EQ(
      std::count_if(traces.begin(), traces.end(),
                    [](const std::string& t) { return t.find("left by an interrupted write") != std::string::npos; }),
      2);
}

// The child half of the test below: many saves into the folder PL_STORAGE_DIR names.
TEST_F(SaveStoreTest, DISABLED_SavesInALoop) {
  SaveStore::setStorageDir("");
  int failures = 0;
  for (int i = 0; i < 300; ++i) {
    auto store = SaveStore::getLocal("shared");
    store->data->setField("i", i);
    try {
      store->flush();
    } catch (const rt::Error& e) {
      if (failures++ == 0) ADD_FAILURE() << e.what();
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(SaveStoreTest, TwoProcessesSavingIntoOneFolderBothSucceed) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string child = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX PL_STORAGE_DIR='" + dir.path() + "' '" + self +
                      "' --gtest_also_run_disabled_tests --gtest_filter=SaveStoreTest.DISABLED_SavesInALoop";
  testing_support::TempDir logs;
  std::string command = child + " > '" + logs.file("a.log") + "' 2>&1 & p=$!; " + child + " > '" + logs.file("b.log") +
                        "' 2>&1; b=$?; wait $p; a=$?; exit $((a | b))";
  int status = std::system(command.c_str());
  for (const char* log : {"a.log", "b.log"}) {
    std::string text = readFile(logs.file(log));
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(files(), std::set<std::string>{"shared.sol"});
}

TEST_F(SaveStoreTest, UnwritableFolderIsAFailure) {
  writeFile(dir.file("notAFolder"), "x");
  SaveStore::setStorageDir(dir.file("notAFolder"));
  auto store = SaveStore::getLocal("mySave");  // nothing to read there
  EXPECT_TRUE(store->data->fieldNames().empty());
  EXPECT_THROW(store->flush(), rt::Error);
  EXPECT_EQ(readFile(dir.file("notAFolder")), "x");
}

TEST_F(SaveStoreTest, MissingFoldersAreCreated) {
  SaveStore::setStorageDir(dir.file("a/b"));
  SaveStore::getLocal("mySave")->flush();
  EXPECT_EQ(readFile(dir.file("a/b/mySave.sol")), "og");
  auto sub = SaveStore::getLocal("mySave", "slots");
  sub->flush();
  EXPECT_EQ(readFile(dir.file("a/b/slots/mySave.sol")), "og");
}

TEST_F(SaveStoreTest, NamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b"})
    EXPECT_THROW(SaveStore::getLocal(name), rt::Error) << name;
  EXPECT_THROW(SaveStore::getLocal("x", "../up"), rt::Error);
  EXPECT_THROW(SaveStore::getLocal("x", "/abs"), rt::Error);
  EXPECT_NO_THROW(SaveStore::getLocal("_jc-Pad 1"));
}

TEST_F(SaveStoreTest, EnvironmentVariableNamesTheFolderWhenNoOverride) {
  SaveStore::setStorageDir("");
  testing_support::ScopedEnv folder("PL_STORAGE_DIR", dir.path());
  EXPECT_EQ(SaveStore::storageDir(), dir.path());
  SaveStore::getLocal("envStore")->flush();
  EXPECT_TRUE(std::filesystem::exists(dir.file("envStore.sol")));
}

TEST_F(SaveStoreTest, WithoutAnOverrideStoresLiveInTheRegisteredApplicationsFolder) {
  SaveStore::setStorageDir("");
  testing_support::ScopedEnv noVariable("PL_STORAGE_DIR", nullptr);
  testing_support::ScopedEnv home("XDG_DATA_HOME", dir.path().c_str());
  const platform::ApplicationInfo before = platform::Application::info();

  platform::Application::registerApplication({"Maker", "Some Game", "com.example.some", "1.0"});
  EXPECT_EQ(SaveStore::storageDir(), platform::Application::storageDirectory());
  EXPECT_EQ(SaveStore::storageDir(), dir.path() + "/Maker/Some Game/");
  SaveStore::getLocal("appStore")->flush();
  EXPECT_TRUE(std::filesystem::exists(dir.file("Maker/Some Game/appStore.sol")));

  // Before an application is registered there is no folder: stores live in memory
  // and writing one is a failure, not a file somewhere unexpected.
  platform::Application::registerApplication({});
  EXPECT_EQ(SaveStore::storageDir(), "");
  auto store = SaveStore::getLocal("appStore");
  EXPECT_TRUE(store->data->fieldNames().empty());
  EXPECT_THROW(store->flush(), rt::Error);
  platform::Application::registerApplication(before);
}

TEST_F(SaveStoreTest, DataAndFlushReachableByName) {
  auto store = SaveStore::getLocal("byName");
  rt::ObjectPtr o = store;
  EXPECT_EQ(o->getField("data").object(), store->data);
  EXPECT_EQ(o->call("flush").str(), "flushed");
  EXPECT_EQ(readFile(storeFile("byName")), "og");
}
