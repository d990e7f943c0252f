// Feeds mutated game.xml and resources.xml texts through Data and the game model.
// The first byte chooses the file the rest of the input replaces (even: game.xml, odd:
// resources.xml); the other data files are minimal valid ones. Malformed data must
// end in an rt::Error, never a crash, an abort inside Box2D or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "engine/models/GameModel.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Assets.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace {

const char* kGame =
    R"(<game name="F" width="480" height="270" awidth="480" aheight="270" scale="4"><collisions/>
  <atlases><atlas id="0" name="A" members="1,2," allScenes="true"/></atlases><autotileFormats/><groups/><cgroups/>
  <attributes/></game>)";
const char* kResources =
    R"(<resources><tileset id="1" name="T" across="1" down="1" tw="8" th="8"><tile id="0" collision="0" data=""
  frames="0" durations="0"/></tileset><sprite id="2" name="S" width="8" height="8"/></resources>)";

class Files : public platform::AssetLibrary {
 public:
  std::map<std::string, std::string> files;
  bool exists(const std::string& id, std::optional<platform::AssetType>) const override { return files.count(id) > 0; }
  platform::ByteArrayPtr getBytes(const std::string& id) override {
    auto it = files.find(id);
    return it == files.end() ? nullptr : std::make_shared<platform::ByteArray>(it->second);
  }
};

class NoTables : public com::quentyl::AssetLoader {
 public:
  void loadResources(rt::StringMapPtr) override {}
  void loadScenes(rt::IntMapPtr) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  auto lib = std::make_shared<Files>();
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  lib->files["assets/data/game.xml"] = (data[0] & 1) ? kGame : text;
  lib->files["assets/data/resources.xml"] = (data[0] & 1) ? text : kResources;
  lib->files["assets/data/scenes.xml"] = "<scenes/>";
  lib->files["assets/data/behaviors.xml"] = "<behaviors/>";
  platform::Assets::registerLibrary("default", lib);
  com::quentyl::Data::reset();
  try {
    com::quentyl::Data::getWith(std::make_shared<NoTables>());
    com::quentyl::models::GameModel::get()->loadScenes();
  } catch (const rt::Error&) {
  }
  com::quentyl::Data::reset();
  return 0;
}
