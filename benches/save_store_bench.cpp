// Writing and reading a save store shaped like the game's largest: the game attributes
// (numbers, booleans, texts, lists and text-keyed maps) plus four slot copies of them,
// about 2,000 values in all.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SaveStore.h"
#include "runtime/List.h"
#include "runtime/Record.h"
#include "runtime/Serializer.h"
#include "runtime/Unserializer.h"

namespace {
rt::StringMapPtr gameAttributes() {
  auto m = rt::makeStringMap();
  // Counter values run from -400 (i = 0) up to 2523 (i = 79), in steps of 37, so both negative and
  // multi-digit numbers are written.
  for (int i = 0; i < 80; ++i) m->set("Counter_" + std::to_string(i), i * 37 - 400);
  for (int i = 0; i < 50; ++i) m->set("Level_" + std::to_string(i), i * 0.125 + 0.3);
  // Only every third flag is true: 17 of the 50, for i = 0, 3, …, 48.
  for (int i = 0; i < 50; ++i) m->set("Flag_" + std::to_string(i), i % 3 == 0);
  for (int i = 0; i < 50; ++i) m->set("Text_" + std::to_string(i), "Scene_Hall0" + std::to_string(i % 7) + " note 3/7");
  for (int i = 0; i < 15; ++i)
    m->set("Inv_List_" + std::to_string(i), rt::makeList("Key", 2, rt::Value(), "Lamp oil", i));
  for (int i = 0; i < 15; ++i) {
    auto inner = rt::makeStringMap();
    inner->set("Name", "Item " + std::to_string(i));
    inner->set("Count", i);
    inner->set("Seen", true);
    inner->set("X", 12.5 * i);
    inner->set("Y", "none");
    m->set("Map_" + std::to_string(i), inner);
  }
  return m;
}

// Counts the value itself plus every value nested in lists, string maps and record fields,
// recursively. A five-item list counts 6, and its empty rt::Value counts 1 like any other.
int64_t countValues(const rt::Value& v) {
  int64_t n = 1;
  if (auto l = v.list())
    for (auto& item : l->items) n += countValues(item);
  if (auto m = v.stringMap())
    for (auto& [k, item] : *m) n += countValues(item);
  if (auto r = v.as<rt::Record>())
    for (auto& [k, item] : r->fields) n += countValues(item);
  return n;
}

rt::RecordPtr gameStore() {
  auto store = rt::makeRecord();
  auto attrs = gameAttributes();
  // The 260 attribute entries become top-level fields of the record. Each of the four slots then
  // gets its own freshly built map of 411 values, counting the map.
  for (auto& [k, v] : *attrs) store->setField(k, v);
  for (const char* slot : {"AutoSave", "SaveSlot1", "SaveSlot2", "SaveSlot3"}) store->setField(slot, gameAttributes());
  return store;
}

void BM_WriteText(benchmark::State& state) {
  auto store = gameStore();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = rt::Serializer::run(store);
    // Only the last iteration's size is kept; every iteration serializes the same store.
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  // The record holds 410 top-level values plus 4 × 411 slot values, which gives 2055 with the
  // record. Subtracting 1 drops the record itself and reports 2054.
  state.counters["values"] = static_cast<double>(countValues(store) - 1);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMicrosecond);

void BM_ReadText(benchmark::State& state) {
  // The text is produced once, before the loop, so each iteration times parsing only.
  std::string text = rt::Serializer::run(gameStore());
  for (auto _ : state) benchmark::DoNotOptimize(rt::Unserializer::run(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMicrosecond);

// The same through the store's file, in a scratch folder: the write includes the
// synced temporary file and the rename, so it also measures the disk.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pl-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the buffer itself. On failure the path is left empty.
    path = mkdtemp(pattern.data()) ? pattern : std::string();
    platform::SaveStore::setStorageDir(path);
  }
  ~ScratchFolder() {
    // The storage folder is reset before the scratch folder is deleted.
    platform::SaveStore::setStorageDir("");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

void BM_FlushStore(benchmark::State& state) {
  ScratchFolder folder;
  auto store = platform::SaveStore::getLocal("mySave");
  store->data = gameStore();
  for (auto _ : state) store->flush();
}
BENCHMARK(BM_FlushStore)->Unit(benchmark::kMicrosecond);

void BM_OpenStore(benchmark::State& state) {
  ScratchFolder folder;
  auto store = platform::SaveStore::getLocal("mySave");
  store->data = gameStore();
  // Flushing once writes the file that each getLocal in the loop then reads.
  store->flush();
  for (auto _ : state) benchmark::DoNotOptimize(platform::SaveStore::getLocal("mySave"));
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);
}  // namespace
