// Script statics: the colour behind the running scene and its background layers
// (scroll speed and factors, the background or image shown, adding and removing). A
// layer reference that names no layer is traced and changes nothing.

#include <functional>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/background/ColorBackground.h"
#include "engine/models/background/GradientBackground.h"
#include "engine/models/background/ImageBackground.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/layers/BackgroundLayer.h"

namespace com::quentyl::behavior {

using models::background::ColorBackground;
using models::background::GradientBackground;
using models::background::ImageBackground;
using models::scene::layers::BackgroundLayer;

namespace {

// A layer that is not a background layer is left alone; one that does not exist is traced.
std::shared_ptr<BackgroundLayer> backgroundLayer(int32_t refType, const std::string& ref) {
  // Background changes resolve a layer through Script::layerToChange and act only when it is a
  // BackgroundLayer; the colour background is redrawn on the engine's colorLayer. New layers are
  // built by addBackgroundLayer, which takes the next layer ID from the engine and lets a callback
  // load the picture. Only after that is the layer inserted at the given order. Image backgrounds
  // are found by name in the game data and applied by resource ID. Several calls do nothing
  // without an engine.
  return std::dynamic_pointer_cast<BackgroundLayer>(Script::layerToChange(refType, ref));
}

void addBackgroundLayer(const std::string& layerName, int32_t order, int32_t resourceID,
                        const std::function<void(BackgroundLayer&)>& show) {
  // Both callers test engine before calling, and this dereference relies on it.
  auto& engine = *Script::engine;
  auto layer = std::make_shared<BackgroundLayer>(engine.getNextLayerID(), layerName, order, 0, 0, 1,
                                                 platform::BlendMode::Normal, resourceID, false);
  // The picture is loaded before insertLayer, so the layer enters the scene with its image in
  // place.
  show(*layer);
  engine.insertLayer(layer, order);
}

}  // namespace

void Script::setColorBackground(int32_t color, const rt::Value& color2) {
  if (!engine || !engine->colorLayer) return;
  // A null second colour means none, giving a plain colour background; any other value is read as
  // an int and makes a gradient from color to it.
  const int32_t second = color2.isNull() ? ColorBackground::TRANSPARENT : color2.toInt();
  // The old drawing is cleared first, so a TRANSPARENT first colour leaves the colour layer empty
  // and sets no new background.
  engine->colorLayer->graphics().clear();
  if (color == ColorBackground::TRANSPARENT) return;
  if (second == ColorBackground::TRANSPARENT)
    engine->setColorBackground(std::make_shared<ColorBackground>(color));
  else
    engine->setColorBackground(std::make_shared<GradientBackground>(color, second));
}

void Script::setScrollSpeedForBackground(int32_t refType, const std::string& ref, double x, double y) {
  if (!engine) return;
  // refType 0 with ref "-1" selects every background layer. Each item of backgroundLayers that is
  // a BackgroundLayer gets the speed, and other items are skipped.
  if (refType == 0 && ref == "-1") {
    if (engine->backgroundLayers)
      for (auto& v : engine->backgroundLayers->items)
        if (auto layer = v.as<BackgroundLayer>()) layer->setScrollSpeed(x, y);
    return;
  }
  if (auto layer = backgroundLayer(refType, ref)) layer->setScrollSpeed(x, y);
}

void Script::setScrollFactorForLayer(int32_t refType, const std::string& ref, double x, double y) {
  auto layer = layerToChange(refType, ref);
  // A background layer takes the factors through setScrollFactor; any other layer just has its two
  // fields set, and a missing one changes nothing.
  if (auto background = std::dynamic_pointer_cast<BackgroundLayer>(layer)) {
    background->setScrollFactor(x, y);
  } else if (std::dynamic_pointer_cast<models::scene::Layer>(layer)) {
    layer->scrollFactorX = x;
    layer->scrollFactorY = y;
  }
}

void Script::changeBackground(int32_t refType, const std::string& ref, const std::string& backgroundName) {
  std::shared_ptr<ImageBackground> chosen;
  // Every image background is scanned, so with duplicate names the last one wins; an unknown name
  // changes nothing.
  for (auto& r : Data::get()->getResourcesOfType(ImageBackground::staticClass()))
    if (r->name == backgroundName) chosen = std::static_pointer_cast<ImageBackground>(r);
  if (!chosen) return;
  if (auto layer = backgroundLayer(refType, ref)) layer->reload(chosen->ID);
}

void Script::changeBackgroundImage(int32_t refType, const std::string& ref, const platform::BitmapDataPtr& image) {
  // A null image leaves the layer as it was.
  if (!image) return;
  if (auto layer = backgroundLayer(refType, ref)) layer->setImage(image);
}

void Script::addBackground(const std::string& backgroundName, const std::string& layerName, int32_t order) {
  // The name is looked up in resourceMap, so any Resource with that name is accepted, unlike
  // changeBackground, which scans only image backgrounds.
  auto resource = Data::get()->resourceMap->get(backgroundName).as<models::Resource>();
  if (!resource || !engine) return;
  addBackgroundLayer(layerName, order, resource->ID, [](BackgroundLayer& layer) { layer.load(); });
}

void Script::addBackgroundFromImage(const platform::BitmapDataPtr& image, bool repeats, const std::string& layerName,
                                    int32_t order) {
  if (!engine) return;
  // The lambda captures image by reference; this is sound because it runs inside
  // addBackgroundLayer, before this call returns.
  addBackgroundLayer(layerName, order, -1, [&](BackgroundLayer& layer) { layer.loadFromImg(image, repeats); });
}

void Script::removeBackground(int32_t refType, const std::string& ref) {
  // Only a background layer is removed; any other layer the reference names stays.
  if (auto layer = backgroundLayer(refType, ref)) engine->removeLayer(layer);
}

}  // namespace com::quentyl::behavior
