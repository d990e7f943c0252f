// Feeds mutated game.xml and resources.xml texts through Data and the game model.
// The first byte chooses the file the rest of the input replaces (even: game.xml, odd:
// resources.xml); the other data files are minimal valid ones. Malformed data must
// end in an rt::Error, never a crash, an abort inside Box2D or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/models/GameModel.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"
#include "support/MemoryAssets.h"

namespace {

const char* kGame =
    R"(<game name="F" width="480" height="270" awidth="480" aheight="270" scale="4"><collisions/>
  <atlases><atlas id="0" name="A" members="1,2," allScenes="true"/></atlases><autotileFormats/><groups/><cgroups/>
  <attributes/></game>)";
const char* kResources =
    R"(<resources><tileset id="1" name="T" across="1" down="1" tw="8" th="8"><tile id="0" collision="0" data=""
  frames="0" durations="0"/></tileset><sprite id="2" name="S" width="8" height="8"/></resources>)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  bool resources = data[0] & 1;
  testing_support::MemoryGame game(resources ? kGame : text, resources ? text : kResources);
  try {
    game.load();
    com::quentyl::models::GameModel::get()->loadScenes();
  } catch (const rt::Error&) {
  }
  return 0;
}
