// Feeds mutated scenes.xml and behaviors.xml texts through Data and the game model.
// The first byte chooses the file the rest of the input replaces (even: scenes.xml,
// odd: behaviors.xml); the other data files are minimal valid ones. Malformed lists
// must end in an rt::Error, never a crash or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/models/GameModel.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"
#include "support/MemoryAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  bool behaviors = data[0] & 1;
  testing_support::MemoryGame game(testing_support::kMinimalGame, "<resources/>", behaviors ? text : "<behaviors/>",
                                   behaviors ? "<scenes/>" : text);
  try {
    game.load();
    com::quentyl::models::GameModel::get()->loadScenes();
  } catch (const rt::Error&) {
  }
  return 0;
}
