// Feeds mutated scene documents (scene-<id>.xml) through Scene::load over a small game
// of one actor type and one tileset. Malformed documents must end in an
// rt::Error, never a crash, an abort inside Box2D or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/models/Scene.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"
#include "support/MemoryAssets.h"

namespace {

const char* kGame =
    R"(<game name="F" width="480" height="270" awidth="480" aheight="270" scale="1"><collisions/>
  <atlases><atlas id="0" name="A" members="1,2,3," allScenes="true"/></atlases><autotileFormats/><groups/>
  <cgroups/><attributes/></game>)";
const char* kResources =
    R"(<resources><tileset id="1" name="T" across="1" down="1" tw="8" th="8"><tile id="0" collision="0" data=""
  frames="0" durations="0"/></tileset><sprite id="2" name="S" width="8" height="8"/><actor id="3" name="A"
  atlasID="0" fixedrot="true" bodytype="0" ldamp="0" adamp="0" fric="0.3" rest="0.1" mass="2" inertia="3"
  ignoreg="false" continuous="false" sprite="2" gid="0" physicsMode="1" ascale="false" pausable="true"
  eventsnippetid="-1"><snippets/></actor></resources>)";
const char* kScenes = R"(<scenes><s id="7" name="F"/></scenes>)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  testing_support::MemoryGame game(kGame, kResources, "<behaviors/>", kScenes);
  try {
    game.load();
  } catch (const rt::Error&) {
    __builtin_trap();  // the fixed game data must load
  }
  game.lib->files["assets/data/scene-7.xml"] = std::string(reinterpret_cast<const char*>(data), size);
  auto scene = std::make_shared<com::quentyl::models::Scene>(7, "F");
  try {
    scene->load();
  } catch (const rt::Error&) {
  }
  scene->unload();
  return 0;
}
