// A full save of the game and its restore, in the sample inventory room: all four
// inventory pages full, every save slot in use. The save is the manual save event
// (the slot filled, Inv_Map emptied, every game attribute written to "mySave" through
// its temporary file, the notice, Inv_Map filled again); the restore reads the store
// back into the game attributes and copies slot 1 into the running game. Target: each
// under 1 ms.
//
// The store's folder is in memory (/dev/shm) for the figures of the save's own work;
// the "OnDisk" variant keeps it in the temporary folder, so it adds the two syncs of
// the store's write (file and folder), which measure the disk rather than the game.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "BenchWindow.h"
#include "RunningEngine.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "game/kit/GameSave.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "game/kit/SaveSlots.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "platform/display/Stage.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
namespace kit = scripts::kit;

constexpr int kInventoryRoom = 9834;

class SavedGame {
 public:
  enum class Folder { Memory, Disk };

  explicit SavedGame(Folder folder) {
    const std::filesystem::path base = folder == Folder::Memory && std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "pl-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    platform::SaveStore::setStorageDir(dir_);
    Engine::engine = run_.engine;
    for (int i = 0; i < 200 && (!run_.engine->scene || run_.engine->isTransitioning()); ++i) {
      platform::Clock::advance(0.016);
      run_.stage()->broadcast(platform::Event::ENTER_FRAME);
    }
    kit::fillInventoryMap();
    for (int page = 1, item = 0; page <= kit::PAGE_COUNT; ++page)
      for (int slot = 0; slot < kit::PAGE_SIZE; ++slot)
        kit::inventoryPage(page)->push(rt::Value(kit::INVENTORY_CATALOGUE[item++].item));
    for (int slot = 0; slot < kit::SLOT_COUNT; ++slot) kit::saveIntoSlot(slot);
  }
  ~SavedGame() {
    Engine::engine.reset();
    platform::SaveStore::setStorageDir("");
    std::filesystem::remove_all(dir_);
  }

  // The notices the saves made go back to their pool, so their number stays small.
  void clearNotices() { kit::recycleLiveActorsOfType(kit::SAVE_NOTICE); }
  size_t storeBytes() const { return std::filesystem::file_size(dir_ + "/mySave.sol"); }

 private:
  bool windowOpen_ = (bench::window(), true);  // the GL context before anything loads images
  bench::RunningEngine run_{bench::RunningEngine::Options{kInventoryRoom, 4}};
  std::string dir_;
};

void saveIntoSlot(benchmark::State& state, SavedGame::Folder folder) {
  SavedGame game(folder);
  int64_t n = 0;
  for (auto _ : state) {
    kit::saveIntoSlot(1);
    if (++n % 64 == 0) {
      state.PauseTiming();
      game.clearNotices();
      state.ResumeTiming();
    }
  }
  state.counters["store_bytes"] = static_cast<double>(game.storeBytes());
}

void BM_SaveIntoSlot(benchmark::State& state) { saveIntoSlot(state, SavedGame::Folder::Memory); }
BENCHMARK(BM_SaveIntoSlot)->Unit(benchmark::kMicrosecond);

void BM_SaveIntoSlotOnDisk(benchmark::State& state) { saveIntoSlot(state, SavedGame::Folder::Disk); }
BENCHMARK(BM_SaveIntoSlotOnDisk)->Unit(benchmark::kMicrosecond);

void BM_RestoreSlot(benchmark::State& state) {
  SavedGame game(SavedGame::Folder::Memory);
  for (auto _ : state) {
    Script::loadGame(kit::SAVE_STORE);
    kit::restoreSlot(1);
  }
  state.counters["store_bytes"] = static_cast<double>(game.storeBytes());
}
BENCHMARK(BM_RestoreSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
