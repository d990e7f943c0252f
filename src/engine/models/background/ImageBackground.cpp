#include "engine/models/background/ImageBackground.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"

namespace com::quentyl::models::background {

ImageBackground::ImageBackground(int32_t id, int32_t atlas, std::string n, std::vector<int32_t> durs, double px,
                                 double py, bool rep)
    : Resource(id, std::move(n), atlas), durations(std::move(durs)), parallaxX(px), parallaxY(py), repeats(rep) {
  currTime = 0;
  currFrame = 0;
  if (isAtlasActive()) loadGraphics();
  repeated = false;
}

std::vector<std::string> ImageBackground::frameKeys() const {
  std::vector<std::string> keys;
  size_t n = std::max<size_t>(durations.size(), 1);
  for (size_t i = 0; i < n; ++i) keys.push_back(std::to_string(ID) + "-" + std::to_string(i) + ".png");
  return keys;
}

void ImageBackground::loadGraphics() {
  auto data = Data::get();
  frames.clear();
  for (auto& key : frameKeys())
    frames.push_back(data->getGraphicAsset(key, "assets/graphics/" + Engine::IMG_BASE + "/background-" + key));
  img = frames.empty() ? rt::Value() : frames.front();
}

void ImageBackground::unloadGraphics() {
  auto data = Data::get();
  for (auto& key : frameKeys()) data->resourceAssets->remove(key);
  frames.clear();
  img = rt::Value();
  currFrame = 0;
  repeated = false;
}

RT_REFLECT(ImageBackground, "com.quentyl.models.background.ImageBackground", Resource) {
  c.field("currFrame", &ImageBackground::currFrame)
      .field("currTime", &ImageBackground::currTime)
      .field("parallaxX", &ImageBackground::parallaxX)
      .field("parallaxY", &ImageBackground::parallaxY)
      .field("repeats", &ImageBackground::repeats)
      .field("repeated", &ImageBackground::repeated);
}

}  // namespace com::quentyl::models::background
