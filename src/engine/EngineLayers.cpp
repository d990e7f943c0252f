// Engine: the scene's layers on screen (drawing positions, the top, middle and bottom
// interactive layers, run-time insertion, removal and reordering), moving actors
// between layers, the HUD registry, scroll factors and the background colour.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Background.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/layers/BackgroundLayer.h"

namespace com::quentyl {

using models::scene::Layer;
using models::scene::layers::BackgroundLayer;
using models::scene::layers::RegularLayer;

// Scene order 0 ends up drawn last, which puts it on top. Each layer's order is mirrored into a
// drawing position, largest - order, and that position replaces the layer's order. For example,
// with orders 0 to 3, order 0 goes to position 3 and order 3 goes to position 0. If no layer
// carries a given order, its position stays empty and the drawing pass skips it.
void Engine::initLayers() {
  setColorBackground(scene->colorBackground);
  // Every animated tile restarts at its first frame with its clock at zero, so a scene entered
  // again does not resume where its tiles stopped.
  animatedTiles = scene->animatedTiles;
  if (animatedTiles)
    for (auto& v : animatedTiles->items)
      if (auto tile = v.as<models::scene::Tile>()) tile->currFrame = tile->currTime = 0;
  // A scene without layers still gets an empty table, so the lookups below and getLayer never see
  // null while the scene is loaded.
  layers = scene->layers ? scene->layers : rt::makeIntMap();
  layersToDraw = rt::makeIntMap();
  layersByName = rt::makeStringMap();
  interactiveLayers = std::make_shared<rt::List>();
  backgroundLayers = std::make_shared<rt::List>();

  int32_t largest = -1;
  rt::IntMap byOrder;
  for (auto& [id, value] : *layers) {
    auto layer = value.as<RegularLayer>();
    if (!layer) continue;
    largest = std::max(largest, layer->order);
    byOrder.set(layer->order, value);
    layersByName->set(layer->layerName, value);
    // The Layer test comes first, so a layer that passes both casts is counted as interactive and
    // not as a background.
    if (std::dynamic_pointer_cast<Layer>(layer))
      interactiveLayers->push(value);
    else if (std::dynamic_pointer_cast<BackgroundLayer>(layer))
      backgroundLayers->push(value);
  }
  // Position 0 is filled from the largest order and the top position from order 0. The draw pass
  // adds children in position order, so the highest position is drawn last.
  for (int32_t i = 0; i <= largest; ++i) {
    auto layer = byOrder.get(i).as<RegularLayer>();
    if (!layer) continue;
    layer->order = largest - i;
    layersToDraw->set(largest - i, rt::Value(layer));
  }
  placeLayersForDrawing(largest + 1);
  // Actors need a container even in a scene with no interactive layer. If the draw pass left
  // defaultGroup unset, an empty layer is added to master and used instead.
  if (!defaultGroup) {
    auto fallback = std::make_shared<RegularLayer>(0, "", 0, 1.0, 1.0, 1.0);
    master->addChild(fallback);
    defaultGroup = fallback;
  }
}

// Loads and adds the layers bottom to top and finds the interactive ones.
void Engine::placeLayersForDrawing(int32_t count) {
  int32_t met = 0;
  bool middleFound = false;
  // The middle is the interactive layer whose count from the bottom (starting at zero) equals half
  // the number of interactive layers, rounded down. With 5 interactive layers half is 2, so the
  // third from the bottom is the middle. With 1 layer half is 0, so bottom, middle and top are the
  // same layer.
  int32_t half = static_cast<int32_t>(interactiveLayers->length() * 0.5);
  for (int32_t j = 0; j < count; ++j) {
    rt::Value value = layersToDraw->get(j);
    if (auto background = value.as<BackgroundLayer>()) {
      // A background layer's content is loaded before it is added to master. It never becomes top,
      // middle or bottom.
      background->load();
      master->addChild(background);
    } else if (auto layer = value.as<Layer>()) {
      if (met == 0) bottomLayer = j;
      if (!middleFound && met == half) {
        middleLayer = j;
        middleFound = true;
      }
      master->addChild(layer);
      actorsPerLayer->set(layer->ID, rt::Value(layer->actorContainer));
      // topLayer and defaultGroup are overwritten by each interactive layer in turn. Both end at
      // the uppermost one, so new actors go into the top layer's actor container.
      topLayer = j;
      defaultGroup = layer->actorContainer;
      // With physics off, each interactive layer's tiles get a grid mounted for them.
      if (NO_PHYSICS) layer->tiles->mountGrid();
      ++met;
    }
  }
}

Engine::RegularLayerPtr Engine::getLayer(int32_t refType, const std::string& ref) {
  // With refType 0, ref is taken as an id from its leading digits. Any other refType looks the
  // layer up by name. Both lookups return null once the scene's tables are dropped.
  if (refType == 0) return layers ? layers->get(rt::parseIntPrefix(ref)).as<RegularLayer>() : nullptr;
  return layersByName ? layersByName->get(ref).as<RegularLayer>() : nullptr;
}

namespace {
int32_t idAt(const rt::IntMapPtr& toDraw, int32_t position) {
  auto layer = toDraw ? toDraw->get(position).as<RegularLayer>() : nullptr;
  // An empty position gives 0, which cannot be told apart from a layer whose ID is 0.
  return layer ? layer->ID : 0;
}
}  // namespace

// topLayer, middleLayer and bottomLayer hold drawing positions. These three getters turn them into
// layer IDs.
int32_t Engine::getTopLayer() { return idAt(layersToDraw, topLayer); }
int32_t Engine::getMiddleLayer() { return idAt(layersToDraw, middleLayer); }
int32_t Engine::getBottomLayer() { return idAt(layersToDraw, bottomLayer); }

// Returns one more than the highest layer ID, or 0 when there are no layers. For IDs 0, 2 and 5 it
// returns 6.
int32_t Engine::getNextLayerID() {
  int32_t largest = -1;
  if (layers)
    for (auto& [id, value] : *layers)
      if (auto layer = value.as<RegularLayer>()) largest = std::max(largest, layer->ID);
  return largest + 1;
}

// Counts every child of master, so background layers and the fallback layer are included.
int32_t Engine::getNumberOfLayers() { return master->numChildren(); }

int32_t Engine::getNumberOfActorsWithinLayer(int32_t refType, const std::string& ref) {
  auto layer = std::dynamic_pointer_cast<Layer>(getLayer(refType, ref));
  return layer ? layer->actorContainer->numChildren() : 0;
}

int32_t Engine::getOrderOfLayer(int32_t refType, const std::string& ref) {
  auto layer = getLayer(refType, ref);
  return layer ? layer->order : 0;
}

void Engine::moveLayerToOrder(int32_t refType, const std::string& ref, int32_t order) {
  auto layer = getLayer(refType, ref);
  if (!layer) return;
  // The requested order is clamped to an existing child index. With 4 children, order 9 becomes 3
  // and order -2 becomes 0.
  order = std::max(0, std::min(order, master->numChildren() - 1));
  if (order == layer->order) return;
  master->setChildIndex(layer, order);
  // After any change to master's child order, the position table and the top, middle and bottom
  // positions must be rebuilt.
  refreshLayers();
}

void Engine::insertLayer(const RegularLayerPtr& layer, int32_t order) {
  if (!layer) return;
  // The upper bound is numChildren rather than numChildren - 1, so a layer can also be appended
  // above every existing one.
  master->addChildAt(layer, std::max(0, std::min(order, master->numChildren())));
  if (std::dynamic_pointer_cast<BackgroundLayer>(layer))
    backgroundLayers->push(rt::Value(layer));
  else if (std::dynamic_pointer_cast<Layer>(layer))
    interactiveLayers->push(rt::Value(layer));
  // layers and layersByName are used without a null check, so this must only run while a scene is
  // loaded.
  layers->set(layer->ID, rt::Value(layer));
  layersByName->set(layer->layerName, rt::Value(layer));
  refreshLayers();
}

void Engine::removeLayer(const RegularLayerPtr& layer) {
  if (!layer) return;
  // The layer is only detached when master is its parent, so a layer that was never placed is
  // still removed from the tables.
  if (layer->parent() == master.get()) master->removeChild(layer);
  rt::Value v(layer);
  if (std::dynamic_pointer_cast<BackgroundLayer>(layer) && backgroundLayers)
    backgroundLayers->removeSame(v);
  else if (std::dynamic_pointer_cast<Layer>(layer) && interactiveLayers)
    interactiveLayers->removeSame(v);
  layers->remove(layer->ID);
  layersByName->remove(layer->layerName);
  refreshLayers();
}

// Rebuilds drawing positions from master's current child order, using the same bottom, middle and
// top rules as the initial draw pass. A child that is not a RegularLayer keeps its index but gets
// no entry.
void Engine::refreshLayers() {
  int32_t count = master->numChildren();
  int32_t half = static_cast<int32_t>(interactiveLayers->length() * 0.5);
  int32_t met = 0;
  bool middleFound = false;
  for (int32_t i = 0; i < count; ++i) {
    auto layer = std::dynamic_pointer_cast<RegularLayer>(master->getChildAt(i));
    if (!layer) continue;
    layersToDraw->set(i, rt::Value(layer));
    if (!std::dynamic_pointer_cast<Layer>(layer)) continue;
    if (met == 0) bottomLayer = i;
    if (!middleFound && met == half) {
      middleLayer = i;
      middleFound = true;
    }
    topLayer = i;
    ++met;
  }
}

void Engine::moveToLayer(const ActorPtr& actor, int32_t refType, const std::string& ref) {
  auto layer = std::dynamic_pointer_cast<Layer>(getLayer(refType, ref));
  // Only interactive layers accept actors. A move to the layer the actor already has does nothing.
  if (!actor || !layer || layer->ID == actor->layerID) return;
  // The actor must be taken out using its old layerID before that ID is replaced; otherwise it
  // would stay in the old layer's container.
  removeActorFromLayer(actor, actor->layerID);
  actor->layerID = layer->ID;
  moveActorToLayer(actor, layer->ID);
}

void Engine::bringToFront(const ActorPtr& actor) {
  if (!actor) return;
  // There is no early return when the actor already sits on the top layer, so it is still taken
  // out and put back.
  removeActorFromLayer(actor, actor->layerID);
  actor->layerID = getTopLayer();
  moveActorToLayer(actor, actor->layerID);
}

void Engine::sendToBack(const ActorPtr& actor) {
  if (!actor) return;
  removeActorFromLayer(actor, actor->layerID);
  actor->layerID = getBottomLayer();
  moveActorToLayer(actor, actor->layerID);
}

namespace {
// The first interactive layer from the position on, going by `direction`.
std::shared_ptr<Layer> nextInteractive(const rt::IntMapPtr& toDraw, int32_t position, int32_t direction) {
  // The search stops at the first position missing from the table, so a gap ends it just as the
  // end of the table does. Background layers in between are stepped over.
  for (; toDraw && toDraw->exists(position); position += direction)
    if (auto layer = toDraw->get(position).as<Layer>()) return layer;
  return nullptr;
}
}  // namespace

void Engine::bringForward(const ActorPtr& actor) {
  auto current = actor && layers ? layers->get(actor->layerID).as<RegularLayer>() : nullptr;
  if (!current) return;
  // The layer's order is read as its drawing position. The actor moves to the nearest interactive
  // layer above it and stays put when there is none.
  auto target = nextInteractive(layersToDraw, current->order + 1, 1);
  if (!target) return;
  removeActorFromLayer(actor, actor->layerID);
  actor->layerID = target->ID;
  moveActorToLayer(actor, target->ID);
}

void Engine::sendBackward(const ActorPtr& actor) {
  auto current = actor && layers ? layers->get(actor->layerID).as<RegularLayer>() : nullptr;
  if (!current) return;
  // This mirrors bringForward and searches downward from one position below the current layer.
  auto target = nextInteractive(layersToDraw, current->order - 1, -1);
  if (!target) return;
  removeActorFromLayer(actor, actor->layerID);
  actor->layerID = target->ID;
  moveActorToLayer(actor, target->ID);
}

void Engine::addHUDActor(const ActorPtr& actor) {
  if (actor && hudActors) hudActors->set(actor->ID, rt::Value(actor));
}

void Engine::removeHUDActor(const ActorPtr& actor) {
  if (actor && hudActors) hudActors->remove(actor->ID);
}

void Engine::setScrollFactor(int32_t layerID, double x, rt::Value y) {
  auto layer = layers ? layers->get(layerID).as<RegularLayer>() : nullptr;
  if (!layer) return;
  layer->scrollFactorX = x;
  // A null y copies x. For example, setScrollFactor(id, 0.5, null) sets both factors to 0.5.
  layer->scrollFactorY = y.isNull() ? x : y.toFloat();
}

void Engine::setColorBackground(const rt::ObjectPtr& background) {
  auto bg = std::dynamic_pointer_cast<models::Background>(background);
  // Objects that are not a Background are ignored, as is a call made before colorLayer exists.
  if (!bg || !colorLayer) return;
  // The background fills the colour layer at screen size times SCALE, with each side truncated to
  // a whole number.
  bg->draw(colorLayer->graphics(), 0, 0, rt::truncToInt(screenWidth * SCALE), rt::truncToInt(screenHeight * SCALE));
}

}  // namespace com::quentyl
