// The preload list of the project tables: one step per resource of the game, in the
// editor's resource order; 65 of the 267 steps store that resource's preloaded files
// (89 in all). The resources without files to preload only report progress here.

#include "app/MyAssets.h"
#include "engine/Data.h"
#include "engine/DeferredImage.h"
#include "engine/Engine.h"
#include "platform/assets/Assets.h"

namespace scripts {

namespace {

// The files of one resource step, with their kind prefix ("font-", "sprite-",
// "background-", "tileset-"); a step stores one to three of them.
struct PreloadStep {
  const char* files[3];
};

constexpr PreloadStep kPreload[] = {
    {{"font-39.fnt"}},
    {{"font-40.fnt"}},
    {{"font-98.fnt"}},
    {{"font-1145.fnt"}},
    {{"font-1150.fnt", "font-1150.png"}},
    {{"font-1170.fnt", "font-1170.png"}},
    {{"font-1171.fnt", "font-1171.png"}},
    {{"font-1203.fnt", "font-1203.png"}},
    {{"font-242.fnt"}},
    {{"font-372.fnt"}},
    {{"font-694.fnt"}},
    {{"font-764.fnt", "font-764.png"}},
    {{"font-940.fnt"}},
    {{"font-943.fnt"}},
    {{"sprite-43-0.png", "sprite-43-1.png"}},
    {{"sprite-66-0.png"}},
    {{"sprite-1092-0.png"}},
    {{"sprite-78-0.png", "sprite-78-1.png"}},
    {{"sprite-1140-0.png", "sprite-1140-1.png"}},
    {{"sprite-1142-0.png"}},
    {{"sprite-1159-0.png"}},
    {{"sprite-1161-1.png"}},
    {{"sprite-1163-0.png"}},
    {{"sprite-1173-0.png"}},
    {{"sprite-1192-0.png"}},
    {{"sprite-1197-0.png"}},
    {{"sprite-1202-0.png", "sprite-1202-1.png"}},
    {{"sprite-248-0.png"}},
    {{"sprite-310-0.png"}},
    {{"sprite-332-0.png"}},
    {{"sprite-334-0.png"}},
    {{"sprite-336-0.png"}},
    {{"sprite-338-0.png"}},
    {{"sprite-340-0.png"}},
    {{"sprite-344-0.png"}},
    {{"sprite-349-0.png"}},
    {{"sprite-355-0.png"}},
    {{"sprite-357-0.png", "sprite-357-1.png"}},
    {{"sprite-369-0.png"}},
    {{"sprite-375-0.png"}},
    {{"sprite-377-0.png"}},
    {{"sprite-418-0.png"}},
    {{"sprite-434-0.png", "sprite-434-1.png", "sprite-434-2.png"}},
    {{"sprite-436-0.png", "sprite-436-1.png", "sprite-436-2.png"}},
    {{"sprite-770-0.png", "sprite-770-1.png", "sprite-770-2.png"}},
    {{"sprite-772-0.png", "sprite-772-1.png"}},
    {{"sprite-774-0.png", "sprite-774-1.png", "sprite-774-2.png"}},
    {{"sprite-776-0.png", "sprite-776-1.png"}},
    {{"sprite-778-0.png", "sprite-778-1.png"}},
    {{"sprite-780-0.png", "sprite-780-1.png"}},
    {{"sprite-782-0.png", "sprite-782-1.png"}},
    {{"sprite-784-0.png"}},
    {{"sprite-786-0.png"}},
    {{"sprite-841-0.png"}},
    {{"sprite-938-0.png", "sprite-938-1.png"}},
    {{"sprite-945-0.png"}},
    {{"sprite-947-0.png"}},
    {{"sprite-949-0.png"}},
    {{"sprite-951-0.png"}},
    {{"sprite-961-0.png"}},
    {{"sprite-965-0.png"}},
    {{"background-330-0.png"}},
    {{"background-373-0.png"}},
    {{"background-378-0.png"}},
    {{"tileset-936.png"}},
};

constexpr int32_t kPreloadSteps = static_cast<int32_t>(sizeof kPreload / sizeof kPreload[0]);
static_assert(kPreloadSteps == 65);

bool endsWith(const std::string& s, const char* suffix) {
  std::string_view x(suffix);
  return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// Stores one file: font descriptions as text (a file the registry cannot supply is
// stored empty); images by their path, read without the registry's cache when first
// needed (Data.getGraphicAsset), so that start-up decodes none that the first scene
// does not draw.
void preload(rt::StringMap& assets, const std::string& file) {
  std::string key = file.substr(file.find('-') + 1);
  std::string path = "assets/graphics/" + com::quentyl::Engine::IMG_BASE + "/" + file;
  if (endsWith(file, ".fnt"))
    assets.set(key, rt::Value(platform::Assets::getText(path)));
  else
    assets.set(key, rt::Value(std::make_shared<com::quentyl::DeferredImage>(path)));
}

}  // namespace

void MyAssets::loadResources(rt::StringMapPtr assets) {
  auto data = com::quentyl::Data::instance;
  for (int32_t i = 0; i < RESOURCE_STEPS; ++i) {
    if (data) data->updatePreloader(15 + static_cast<int32_t>(0.08 * i));
    if (i >= kPreloadSteps) continue;
    for (const char* file : kPreload[i].files)
      if (file) preload(*assets, file);
  }
}

}  // namespace scripts
