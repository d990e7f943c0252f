// Actor: moving to another layer of the scene (carried out by the engine, which keeps
// one display container of actors per layer) and its order among the actors of its
// container (0 is drawn first). Anchored actors keep their layer for when they are
// unanchored; their order is among the HUD's children.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"

namespace com::quentyl::models {

namespace {
scene::layers::RegularLayer* layerOf(Engine* engine, int32_t id) {
  if (!engine || !engine->layers) return nullptr;
  return engine->layers->get(id).as<scene::layers::RegularLayer>().get();
}
}  // namespace

rt::Value Actor::getLayerName() {
  auto* layer = layerOf(engine, layerID);
  return layer ? rt::Value(layer->layerName) : rt::Value();
}

int32_t Actor::getLayerOrder() {
  auto* layer = layerOf(engine, layerID);
  return layer ? layer->order : 0;
}

void Actor::moveToLayer(int32_t refType, const std::string& ref) {
  if (!isHUD && engine) engine->moveToLayer(self(), refType, ref);
}

void Actor::bringToFront() {
  if (!isHUD && engine) engine->bringToFront(self());
}

void Actor::bringForward() {
  if (!isHUD && engine) engine->bringForward(self());
}

void Actor::sendToBack() {
  if (!isHUD && engine) engine->sendToBack(self());
}

void Actor::sendBackward() {
  if (!isHUD && engine) engine->sendBackward(self());
}

int32_t Actor::getZIndex() {
  auto* container = parent();
  return container ? container->getChildIndex(self()) : -1;
}

void Actor::setZIndex(int32_t z) {
  auto* container = parent();
  if (!container) return;
  int32_t m = std::min(z, container->numChildren() - 1);
  container->setChildIndex(self(), std::max(m, 0));
}

void Actor::moveToBottom() { setZIndex(0); }

void Actor::moveToTop() {
  if (auto* container = parent()) setZIndex(container->numChildren() - 1);
}

void Actor::moveDown() {
  int32_t i = getZIndex();
  if (i > 0) setZIndex(i - 1);
}

void Actor::moveUp() {
  auto* container = parent();
  int32_t i = getZIndex();
  if (container && i >= 0 && i < container->numChildren() - 1) setZIndex(i + 1);
}

}  // namespace com::quentyl::models
