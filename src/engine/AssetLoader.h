#pragma once
// What Data needs of the generated project tables: the assets to preload and the
// scene list. The class "scripts.MyAssets" implements it.

#include "runtime/OrderedMap.h"

namespace com::quentyl {

class AssetLoader {
 public:
  virtual ~AssetLoader() = default;
  // Stores the preloaded assets (images, font descriptions) under their keys.
  virtual void loadResources(rt::StringMapPtr assets) = 0;
  // Stores the scene names under their ids.
  virtual void loadScenes(rt::IntMapPtr scenes) = 0;
};

}  // namespace com::quentyl
