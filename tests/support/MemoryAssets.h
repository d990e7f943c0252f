#pragma once
// An asset library held in memory, registered as "default" for the life of the
// object, so readers and Data can be fed small fixture texts; one that puts a test's
// own files in front of the game's. Also a minimal valid set of the four data files
// that tests change one piece of.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"

namespace testing_support {

class MemoryLibrary : public platform::AssetLibrary {
 public:
  std::map<std::string, std::string> files;
  bool exists(const std::string& id, std::optional<platform::AssetType>) const override { return files.count(id) > 0; }
  platform::ByteArrayPtr getBytes(const std::string& id) override {
    auto it = files.find(id);
    return it == files.end() ? nullptr : std::make_shared<platform::ByteArray>(it->second);
  }
  // Images are held as PNG files.
  std::shared_ptr<platform::BitmapData> getBitmapData(const std::string& id) override {
    auto bytes = getBytes(id);
    return bytes ? platform::BitmapData::fromPng(bytes->data.data(), bytes->data.size()) : nullptr;
  }
};

// Some files of the test's own in front of another library (the game's, as a rule):
// every other asset is read from the library under it as it is.
class OverlayLibrary : public platform::AssetLibrary {
 public:
  explicit OverlayLibrary(std::shared_ptr<platform::AssetLibrary> under) : under_(std::move(under)) {}
  std::map<std::string, std::string> files;

  bool exists(const std::string& id, std::optional<platform::AssetType> type) const override {
    return files.count(id) > 0 || under_->exists(id, type);
  }
  // The text of a file of the test's own is read through these bytes too.
  platform::ByteArrayPtr getBytes(const std::string& id) override {
    auto it = files.find(id);
    return it == files.end() ? under_->getBytes(id) : std::make_shared<platform::ByteArray>(it->second);
  }
  std::shared_ptr<platform::BitmapData> getBitmapData(const std::string& id) override {
    return under_->getBitmapData(id);
  }
  std::vector<std::shared_ptr<platform::BitmapData>> decodeBitmapsAhead(const std::vector<std::string>& ids) override {
    return under_->decodeBitmapsAhead(ids);
  }
  platform::ByteArrayPtr getFont(const std::string& id) override { return under_->getFont(id); }
  std::shared_ptr<platform::Sound> getMusic(const std::string& id) override { return under_->getMusic(id); }
  std::string getPath(const std::string& id) const override { return under_->getPath(id); }
  std::shared_ptr<platform::Sound> getSound(const std::string& id) override { return under_->getSound(id); }
  bool isLocal(const std::string& id, std::optional<platform::AssetType> type) const override {
    return under_->isLocal(id, type);
  }
  std::vector<std::string> list(std::optional<platform::AssetType> type) const override { return under_->list(type); }

 private:
  std::shared_ptr<platform::AssetLibrary> under_;
};

// An overlay on the library registered as "default", registered in its place for the
// life of the object.
class DefaultOverlay {
 public:
  DefaultOverlay() : under_(platform::Assets::getLibrary("default")), lib(std::make_shared<OverlayLibrary>(under_)) {
    platform::Assets::registerLibrary("default", lib);
  }
  ~DefaultOverlay() { platform::Assets::registerLibrary("default", under_); }
  DefaultOverlay(const DefaultOverlay&) = delete;
  DefaultOverlay& operator=(const DefaultOverlay&) = delete;

 private:
  std::shared_ptr<platform::AssetLibrary> under_;

 public:
  std::shared_ptr<OverlayLibrary> lib;
};

// Preloads what the project tables would: the font descriptions of the given ids.
class FixtureLoader : public com::quentyl::AssetLoader {
 public:
  std::map<std::string, std::string> preload;
  std::map<int32_t, std::string> scenes;
  void loadResources(rt::StringMapPtr assets) override {
    for (auto& [k, v] : preload) assets->set(k, rt::Value(v));
  }
  void loadScenes(rt::IntMapPtr map) override {
    for (auto& [k, v] : scenes) map->set(k, rt::Value(v));
  }
};

inline const char* kMinimalGame =
    R"(<game name="T" width="480" height="270" awidth="480" aheight="270" scale="1">
  <collisions/><atlases><atlas id="0" name="Common" members="" allScenes="true"/></atlases>
  <autotileFormats/><groups/><cgroups/><attributes/></game>)";

// Registers an in-memory library with the four data files (game.xml given, the others
// empty lists unless set) and forgets any loaded Data before and after.
class MemoryGame {
 public:
  explicit MemoryGame(std::string game = kMinimalGame, std::string resources = "<resources/>",
                      std::string behaviors = "<behaviors/>", std::string scenes = "<scenes/>")
      : lib(std::make_shared<MemoryLibrary>()) {
    com::quentyl::Data::reset();
    lib->files["assets/data/game.xml"] = std::move(game);
    lib->files["assets/data/resources.xml"] = std::move(resources);
    lib->files["assets/data/behaviors.xml"] = std::move(behaviors);
    lib->files["assets/data/scenes.xml"] = std::move(scenes);
    platform::Assets::registerLibrary("default", lib);
  }
  ~MemoryGame() {
    com::quentyl::Data::reset();
    platform::Assets::unregisterLibrary("default");
  }
  MemoryGame(const MemoryGame&) = delete;
  MemoryGame& operator=(const MemoryGame&) = delete;

  com::quentyl::DataPtr load() { return com::quentyl::Data::getWith(loader); }

  std::shared_ptr<MemoryLibrary> lib;
  std::shared_ptr<FixtureLoader> loader = std::make_shared<FixtureLoader>();
};

}  // namespace testing_support
