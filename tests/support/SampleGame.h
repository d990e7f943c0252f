#pragma once
// Loads the generated sample game data (PL_GAME_DATA_DIR) through the real asset
// library, with the working folder set to the data folder for the object's life.

#include <filesystem>
#include <memory>

#include "engine/AssetLoader.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DefaultAssetLibrary.h"

namespace testing_support {

// Preloads the font descriptions as the project tables do, so fonts find them.
class SampleLoader : public com::quentyl::AssetLoader {
 public:
  void loadResources(rt::StringMapPtr assets) override {
    for (auto& id : platform::Assets::list(platform::AssetType::TEXT)) {
      std::string prefix = "assets/graphics/" + com::quentyl::Engine::IMG_BASE + "/font-";
      if (id.rfind(prefix, 0) == 0) assets->set(id.substr(prefix.size()), rt::Value(platform::Assets::getText(id)));
    }
  }
  void loadScenes(rt::IntMapPtr) override {}
};

class SampleGame {
 public:
  explicit SampleGame(const std::string& folder = PL_GAME_DATA_DIR, const std::string& imageSet = "4x")
      : old_(std::filesystem::current_path()) {
    com::quentyl::Data::reset();
    std::filesystem::current_path(folder);
    com::quentyl::Engine::IMG_BASE = imageSet;
    com::quentyl::Engine::SCALE = 4;
    platform::Assets::registerLibrary("default", std::make_shared<platform::DefaultAssetLibrary>());
  }
  ~SampleGame() {
    com::quentyl::Data::reset();
    platform::Assets::reset();
    com::quentyl::Engine::IMG_BASE = "";
    com::quentyl::Engine::SCALE = 1;
    std::filesystem::current_path(old_);
  }
  SampleGame(const SampleGame&) = delete;
  SampleGame& operator=(const SampleGame&) = delete;

  com::quentyl::DataPtr load() { return com::quentyl::Data::getWith(std::make_shared<SampleLoader>()); }

 private:
  std::filesystem::path old_;
};

}  // namespace testing_support
