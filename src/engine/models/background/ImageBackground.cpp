/*
 * Manages the frame images of an image background. The constructor loads the frames when the atlas
 * is active. loadGraphics fetches one asset per frame key and, for a repeating background, tiles
 * each frame to the screen size. unloadGraphics puts a 1x1 placeholder in every slot and removes
 * the assets. drawRepeated reads and replaces img, so loadGraphics passes each frame through img
 * before storing it; img ends as the first frame.
 */
#include "engine/models/background/ImageBackground.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "platform/display/BitmapData.h"

namespace com::quentyl::models::background {

namespace {
// Converts engine units to device pixels, truncating: with a SCALE of 1.5, 641 units give 961.
int32_t screenPixels(int32_t units) { return rt::truncToInt(units * Engine::SCALE); }
}  // namespace

ImageBackground::ImageBackground(int32_t id, int32_t atlas, std::string n, std::vector<int32_t> durs, double px,
                                 double py, bool rep)
    : Resource(id, std::move(n), atlas), durations(std::move(durs)), parallaxX(px), parallaxY(py), repeats(rep) {
  currTime = 0;
  currFrame = 0;
  // Loads at once only when graphics are not held and the atlas is active; otherwise
  // loadGraphicsIfNeeded loads the frames when a layer first shows them.
  if (!holdGraphics && isAtlasActive()) loadGraphics();
  repeated = false;
}

std::vector<std::string> ImageBackground::frameKeys() const {
  std::vector<std::string> keys;
  // Three durations with ID 7 give "7-0.png", "7-1.png" and "7-2.png".
  size_t n = std::max<size_t>(durations.size(), 1);
  for (size_t i = 0; i < n; ++i) keys.push_back(std::to_string(ID) + "-" + std::to_string(i) + ".png");
  return keys;
}

void ImageBackground::graphicFiles(std::vector<GraphicFile>& out) const {
  // Each file pairs the frame key with a path under the image base, such as
  // "assets/graphics/<base>/background-7-0.png".
  for (auto& key : frameKeys()) out.push_back({key, "assets/graphics/" + Engine::IMG_BASE + "/background-" + key});
}

void ImageBackground::loadGraphics() {
  auto data = Data::get();
  frames.clear();
  std::vector<GraphicFile> files;
  graphicFiles(files);
  for (auto& [key, path] : files) {
    rt::Value image = data->getGraphicAsset(key, path);
    // The frame goes into img so that drawRepeated can tile it, and is then read back from img,
    // either tiled or unchanged.
    if (repeats) {
      img = image;
      drawRepeated(rt::Value(), screenPixels(Engine::screenWidth), screenPixels(Engine::screenHeight));
      image = img;
    }
    frames.push_back(image);
  }
  // img is null when no frame was fetched. Clearing placeholderImage stops loadGraphicsIfNeeded
  // from loading again.
  img = frames.empty() ? rt::Value() : frames.front();
  placeholderImage = false;
}

void ImageBackground::unloadGraphics() {
  auto placeholder = std::make_shared<platform::BitmapData>(1, 1);
  img = rt::Value(placeholder);
  currFrame = 0;
  repeated = false;
  // Each slot, one per duration, holds the same placeholder; with no durations, frames is left
  // empty.
  frames.assign(durations.size(), img);
  placeholderImage = true;
  auto data = Data::get();
  // Uses the same keys that loadGraphics fetched.
  for (auto& key : frameKeys()) data->resourceAssets->remove(key);
}

void ImageBackground::drawRepeated(const rt::Value&, int32_t width, int32_t height) {
  auto image = img.as<platform::BitmapData>();
  // A null img, or one that is not a bitmap, is left as it is.
  if (!image) return;
  int32_t tw = image->width(), th = image->height();
  if (tw >= width && th >= height) {
    repeated = true;
    return;
  }
  // A zero-sized tile would divide by zero in the rounding and loops below.
  if (tw <= 0 || th <= 0) return;
  // Rounds up past a whole number of tiles: width 100 with tile 30 gives 100 + 30 - 10 = 120, and
  // an exact 90 also becomes 120.
  if (width > tw) width = width + tw - (width % tw);
  if (height > th) height = height + th - (height % th);
  // The max keeps the bitmap at least one tile wide or high in a dimension the tile already
  // covered.
  auto tiled = std::make_shared<platform::BitmapData>(std::max(width, tw), std::max(height, th));
  platform::Rectangle all = image->rect();
  for (int32_t r = 0; r <= height / th; ++r)
    for (int32_t c = 0; c <= width / tw; ++c) tiled->copyPixels(*image, all, platform::Point(c * tw, r * th));
  img = rt::Value(tiled);
  repeated = true;
}

RT_REFLECT(ImageBackground, "com.quentyl.models.background.ImageBackground", Resource) {
  c.field("currFrame", &ImageBackground::currFrame)
      .field("currTime", &ImageBackground::currTime)
      .field("img", &ImageBackground::img)
      .field("parallaxX", &ImageBackground::parallaxX)
      .field("parallaxY", &ImageBackground::parallaxY)
      .field("repeats", &ImageBackground::repeats)
      .field("repeated", &ImageBackground::repeated);
}
}  // namespace com::quentyl::models::background
