/*
 * Tests how Utils writes values into a named SaveStore, flushes them to a ".sol" file in a
 * temporary directory and reads maps back, covering failed writes and calls made by name. The
 * fixture sends rt traces into a vector for the length of each test. It also hands out callbacks
 * that record the success flag they receive. Each test can then check the file's bytes, the trace
 * lines and the sequence of true/false reports together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/utils/Utils.h"
#include "runtime/ClassInfo.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "support/TempStorage.h"

using com::quentyl::utils::Utils;
using platform::SaveStore;
using testing_support::readFile;
using testing_support::TempStorage;
using testing_support::writeFile;
using namespace rt;

namespace {
class UtilsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Collects every trace line so tests can assert on failure messages; TearDown installs an
    // empty sink so traces from later tests do not reach a destroyed fixture.
    rt::setTraceSink([this](const std::string& line) { traces.push_back(line); });
  }
  void TearDown() override { rt::setTraceSink({}); }
  // A completion callback that records what it was called with.
  FunctionPtr recorder() {
    return fn([this](bool ok) { calls.push_back(ok); });
  }

  // Tests find the files a store writes through dir.file(name).
  TempStorage dir;
  std::vector<std::string> traces;
  std::vector<bool> calls;
};
}  // namespace

TEST_F(UtilsStoreTest, SaveLoadAndFlush) {
  auto store = SaveStore::getLocal("mySave");
  Utils::saveToStore(store, "GameTimer", 125);
  // saveToStore keeps the value in memory only; the file appears once flushStore runs.
  EXPECT_FALSE(std::filesystem::exists(dir.file("mySave.sol")));  // memory only until flushed
  EXPECT_EQ(Utils::loadFromStore(store, "GameTimer").intValue(), 125);
  EXPECT_TRUE(Utils::loadFromStore(store, "Missing").isNull());

  Utils::flushStore(store, recorder());
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_EQ(readFile(dir.file("mySave.sol")), "oy9:GameTimeri125g");
  Utils::flushStore(store, nullptr);  // a null callback is simply not called
  EXPECT_TRUE(traces.empty());
}

// A function value cannot be serialized, so the second flush fails. The callback gets false,
// exactly one trace is written, and the file keeps the bytes of the earlier successful flush.
TEST_F(UtilsStoreTest, FailedFlushTracesAndCallsBackFalse) {
  auto store = SaveStore::getLocal("mySave");
  Utils::saveToStore(store, "GameTimer", 125);
  Utils::flushStore(store, nullptr);
  std::string before = readFile(dir.file("mySave.sol"));

  Utils::saveToStore(store, "Handler", fn([] {}));
  Utils::flushStore(store, recorder());
  EXPECT_EQ(calls, std::vector<bool>{false});
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find(": Error: Failed to flush save file: Cannot serialize function"), std::string::npos)
      << traces[0];
  EXPECT_EQ(readFile(dir.file("mySave.sol")), before);

  // The store still holds the function, so this flush fails again; with a null callback only the
  // trace count grows.
  Utils::flushStore(store, nullptr);  // only the trace
  EXPECT_EQ(traces.size(), 2u);
  EXPECT_EQ(calls.size(), 1u);
}

// An exception thrown by the callback leaves flushStore as it is, and no failed-write trace is
// recorded.
TEST_F(UtilsStoreTest, ErrorFromTheCallbackIsNotAFailedWrite) {
  auto store = SaveStore::getLocal("mySave");
  auto throwing = fn([](bool) { rt::throwText("from callback"); });
  EXPECT_THROW(Utils::flushStore(store, throwing), Error);
  EXPECT_TRUE(traces.empty());
}

// saveMap and loadMap open the store by name each time. loadMap adds the stored keys after the
// map's own, so "keep" stays first.
TEST_F(UtilsStoreTest, SaveMapAndLoadMapAcrossFreshStores) {
  auto controls = makeStringMap();
  controls->set("up", makeList(38, "k"));
  controls->set("fire", 90);
  Utils::saveMap(controls, "_jc-Pad", recorder());
  EXPECT_EQ(calls, std::vector<bool>{true});

  auto loaded = makeStringMap();
  loaded->set("keep", true);
  Utils::loadMap(loaded, "_jc-Pad", recorder());
  EXPECT_EQ(calls, (std::vector<bool>{true, true}));
  EXPECT_EQ(loaded->keys(), (std::vector<std::string>{"keep", "up", "fire"}));
  EXPECT_EQ(loaded->get("up").list()->get(0).intValue(), 38);
  EXPECT_EQ(loaded->get("fire").intValue(), 90);
}

// A second saveMap under the same name adds its fields to those already stored rather than
// replacing them: "a" survives next to "b".
TEST_F(UtilsStoreTest, SaveMapKeepsFieldsTheMapLacks) {
  auto first = makeStringMap();
  first->set("a", 1);
  Utils::saveMap(first, "cfg", nullptr);
  auto second = makeStringMap();
  second->set("b", 2);
  Utils::saveMap(second, "cfg", nullptr);
  auto store = SaveStore::getLocal("cfg");
  EXPECT_EQ(store->data->fieldNames(), (std::vector<std::string>{"a", "b"}));
}

// A store never written leaves the map as it is and still reports true. An unparsable file
// likewise changes nothing and reports true, and its bytes turn up unchanged in "broken.sol.bad".
TEST_F(UtilsStoreTest, LoadMapOfMissingOrUnreadableStoreChangesNothing) {
  auto map = makeStringMap();
  map->set("x", 1);
  Utils::loadMap(map, "neverWritten", recorder());
  EXPECT_EQ(map->size(), 1u);
  EXPECT_EQ(calls, std::vector<bool>{true});

  writeFile(dir.file("broken.sol"), "oy1:aai1");
  Utils::loadMap(map, "broken", recorder());
  EXPECT_EQ(map->size(), 1u);
  EXPECT_EQ(calls, (std::vector<bool>{true, true}));
  EXPECT_EQ(readFile(dir.file("broken.sol.bad")), "oy1:aai1");
}

// The same functions reached through the class's static method table, as calls by name would reach
// them.
TEST_F(UtilsStoreTest, StoreFunctionsByName) {
  const ClassInfo& c = Utils::staticClass();
  auto call = [&](const char* name, std::vector<Value> args) {
    return c.staticMethod(name)->invoke(Args(args.data(), args.size()));
  };
  auto store = SaveStore::getLocal("named");
  call("saveToStore", {store, "k", 1.5});
  EXPECT_EQ(call("loadFromStore", {store, "k"}).floatValue(), 1.5);
  call("flushStore", {store, recorder()});
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_EQ(readFile(dir.file("named.sol")), "oy1:kd1.5g");
}
