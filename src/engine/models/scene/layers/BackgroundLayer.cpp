/*
 * Shows one background resource as a scene layer. setModel resolves the resource id to an image
 * background, and load builds the child: a ScrollingBitmap for scrolling or repeating backgrounds,
 * otherwise the plain bitmap moved by the layer's own scroll factors. On each update,
 * updatePosition moves the child or the layer and, when there are several frames, updateAnimation
 * swaps in the next image. reload and loadFromImg replace the model and call load again.
 */
#include "engine/models/scene/layers/BackgroundLayer.h"

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/models/background/ScrollingBackground.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::models::scene::layers {

using background::ImageBackground;
using background::ScrollingBackground;

namespace {
// Units to image-set pixels, truncated: 320 at SCALE 2 gives 640.
int32_t pixels(double units) { return rt::truncToInt(units * Engine::SCALE); }
}  // namespace

BackgroundLayer::BackgroundLayer(int32_t ID_, std::string layerName_, int32_t order_, double scrollFactorX_,
                                 double scrollFactorY_, double opacity_, std::optional<platform::BlendMode> blendMode,
                                 int32_t resourceID_, bool customScroll_)
    : RegularLayer(ID_, std::move(layerName_), order_, scrollFactorX_, scrollFactorY_, opacity_, blendMode),
      resourceID(resourceID_),
      customScroll(customScroll_) {
  setModel(resourceID);
}

void BackgroundLayer::setModel(int32_t id) {
  model = nullptr;
  auto data = Data::instance;
  // No data, no resource table or no such resource leaves model null without error.
  rt::Value r = (data && data->resources) ? data->resources->get(id) : rt::Value();
  if (r.isNull()) return;
  model = r.as<ImageBackground>();
  // A resource of another type is an error, not a null model.
  if (!model) rt::throwText("Invalid Cast");
}

void BackgroundLayer::load() {
  if (model) model->loadGraphicsIfNeeded();
  auto image = model ? model->img.as<platform::BitmapData>() : nullptr;
  // Without a model or image the layer stays empty.
  if (!image) {
    RT_TRACE("Warning: Could not load a background. Ignoring...");
    return;
  }
  bitmap = std::make_shared<platform::Bitmap>(image, platform::PixelSnapping::Auto, GameConfig::antialias());
  currTime = 0;
  currIndex = 0;
  isAnimated = model->frames.size() > 1;
  frameCount = static_cast<int32_t>(model->frames.size());
  if (model->repeats && !model->repeated)
    model->drawRepeated(rt::Value(), pixels(Engine::screenWidth), pixels(Engine::screenHeight));
  // Read again after drawRepeated so the child uses whatever img holds now.
  image = model->img.as<platform::BitmapData>();

  double px = 0, py = 0;
  if (customScroll) {
    px = scrollFactorX;
    py = scrollFactorY;
  } else if (model->repeats) {
    px = model->parallaxX;
    py = model->parallaxY;
  } else {
    double iw = image->width(), ih = image->height();
    double sw = pixels(Engine::screenWidth), sh = pixels(Engine::screenHeight);
    double gw = pixels(Engine::sceneWidth), gh = pixels(Engine::sceneHeight);
    // Parallax for a still image sized between screen and scene, so its edges meet the scene's
    // edges. Example: screen 640, image 1000, scene 2000 give px = 1 - 1000 / 1360 ≈ 0.26. An
    // image no wider than the screen, or at least as wide as the scene, keeps 0.
    if (sw < iw && iw < gw) px = 1 - (gw - iw) / (gw - sw);
    if (sh < ih && ih < gh) py = 1 - (gh - ih) / (gh - sh);
  }

  if (auto scrolling = std::dynamic_pointer_cast<ScrollingBackground>(model)) {
    bgChild = std::make_shared<ScrollingBitmap>(image, scrolling->xVelocity, scrolling->yVelocity, px, py, resourceID,
                                                model->repeats);
  } else if (model->repeats) {
    bgChild = std::make_shared<ScrollingBitmap>(image, 0, 0, px, py, resourceID);
  } else {
    cacheWidth = image->width();
    cacheHeight = image->height();
    // A plain bitmap moves with the layer, so the computed factors become the layer's own, used by
    // updatePosition.
    scrollFactorX = px;
    scrollFactorY = py;
    bgChild = bitmap;
  }
  addChild(bgChild);
}

void BackgroundLayer::loadFromImg(const platform::BitmapDataPtr& image, bool repeats) {
  // A one-frame model with a 100 duration and id -1 wrapping the bare image.
  auto m = std::make_shared<ScrollingBackground>(-1, -1, "", std::vector<int32_t>{100}, 0, 0, repeats, 0, 0);
  m->img = rt::Value(image);
  m->frames = {rt::Value(image)};
  model = m;
  load();
}

void BackgroundLayer::updatePosition(double x, double y, double elapsedTime) {
  if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
    scrolling->update(x, y, elapsedTime);
  } else {
    // Offsets are truncated: factor 0.5 and x -101 give -50.
    setX(rt::truncToInt(scrollFactorX * x));
    setY(rt::truncToInt(scrollFactorY * y));
  }
  if (isAnimated) updateAnimation(elapsedTime);
}

void BackgroundLayer::updateAnimation(double elapsedTime) {
  // Time accumulates even without a model.
  currTime += elapsedTime;
  if (!model) return;
  size_t index = static_cast<size_t>(currIndex);
  double duration = index < model->durations.size() ? model->durations[index] : 0;
  // A frame with no listed duration counts as 0 and advances on every call; the excess time is
  // dropped, not carried over.
  if (currTime < duration) return;
  // Wraps to frame 0 after the last.
  currIndex = currIndex + 1 >= frameCount ? 0 : currIndex + 1;
  currTime = 0;
  auto frame = static_cast<size_t>(currIndex) < model->frames.size()
                   ? model->frames[static_cast<size_t>(currIndex)].as<platform::BitmapData>()
                   : nullptr;
  if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
    cacheIndex = currIndex;
    if (model->repeats) model->drawRepeated(rt::Value(), pixels(Engine::screenWidth), pixels(Engine::screenHeight));
    // A repeating background has 9 image copies to update, otherwise only the first.
    for (size_t i = 0; i < (model->repeats ? 9u : 1u); ++i)
      if (scrolling->images[i]) scrolling->images[i]->setBitmapData(frame);
  } else if (bitmap) {
    bitmap->setBitmapData(frame);
  }
}

void BackgroundLayer::setScrollFactor(double x, double y) {
  scrollFactorX = x;
  scrollFactorY = y;
  if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
    // The scrolling child keeps its own parallax, so it is updated too.
    scrolling->parallaxX = x;
    scrolling->parallaxY = y;
  }
}

void BackgroundLayer::setScrollSpeed(double x, double y) {
  if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
    scrolling->xVelocity = x;
    scrolling->yVelocity = y;
  }
}

void BackgroundLayer::reload(int32_t id) {
  if (bgChild) {
    // The old child is detached only if this layer still holds it.
    if (bgChild->parent() == this) removeChild(bgChild);
    bgChild = nullptr;
  }
  resourceID = id;
  setModel(id);
  load();
}

void BackgroundLayer::setImage(const platform::BitmapDataPtr& image) {
  if (bitmap) bitmap->setBitmapData(image);
  currTime = 0;
  currIndex = 0;
  size_t frames = model ? model->frames.size() : 0;
  // Restarts the animation counters from the current model's frame list; without a model the layer
  // is not animated.
  isAnimated = frames > 1;
  frameCount = static_cast<int32_t>(frames);
}

RT_REFLECT(BackgroundLayer, "com.quentyl.models.scene.layers.BackgroundLayer", RegularLayer) {
  c.field("model", &BackgroundLayer::model)
      .field("bitmap", &BackgroundLayer::bitmap)
      .field("resourceID", &BackgroundLayer::resourceID)
      .field("customScroll", &BackgroundLayer::customScroll)
      .field("isAnimated", &BackgroundLayer::isAnimated)
      .field("frameCount", &BackgroundLayer::frameCount)
      .field("currIndex", &BackgroundLayer::currIndex)
      .field("currTime", &BackgroundLayer::currTime)
      .field("cacheIndex", &BackgroundLayer::cacheIndex)
      .field("cacheWidth", &BackgroundLayer::cacheWidth)
      .field("cacheHeight", &BackgroundLayer::cacheHeight)
      .field("bgChild", &BackgroundLayer::bgChild)
      .method("load", &BackgroundLayer::load)
      .method("reload", &BackgroundLayer::reload)
      .method("setScrollFactor", &BackgroundLayer::setScrollFactor)
      .method("setScrollSpeed", &BackgroundLayer::setScrollSpeed)
      .method("updateAnimation", &BackgroundLayer::updateAnimation)
      .method("getBitmap", &BackgroundLayer::getBitmap);
}

}  // namespace com::quentyl::models::scene::layers
