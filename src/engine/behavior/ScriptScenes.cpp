// Script statics: the running scene, switching scenes, the scene's layers (finding,
// showing, hiding, fading and blending them, and pointing the drawing interface at
// one), the view's position and the screen shake. A layer reference that names no
// layer changes nothing.

#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/BlendModes.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/TileLayer.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"
#include "runtime/Error.h"

namespace com::quentyl::behavior {

using models::scene::Layer;

namespace {

// Points the drawing interface at a layer of tiles and actors (its overlay and bitmap
// overlay).
void drawOn(const Layer& layer) {
  // Nothing changes without an engine or its drawing interface. Graphics and canvas are set
  // together, so later drawing goes to the overlay and the bitmap overlay of the same layer.
  if (!Script::engine || !Script::engine->g) return;
  Script::engine->g->graphics = layer.overlay->graphicsPtr();
  Script::engine->g->canvas = layer.bitmapOverlay;
}

// A layer found for drawing: a tile-and-actor layer, or the text error "Invalid Cast"
// for a layer of another kind.
std::shared_ptr<Layer> drawableLayer(const Engine::RegularLayerPtr& layer) {
  // A missing layer passes through as null, so setDrawingLayer changes nothing. A layer of another
  // kind throws instead; transitionToLayer, by contrast, ignores such a layer silently.
  if (!layer) return nullptr;
  auto tiles = std::dynamic_pointer_cast<Layer>(layer);
  if (!tiles) rt::throwText("Invalid Cast");
  return tiles;
}

}  // namespace

models::ScenePtr Script::getScene() { return engine ? engine->scene : nullptr; }

// Gives 0 when no engine or scene is running.
int32_t Script::getCurrentScene() { return engine && engine->scene ? engine->scene->ID : 0; }

std::string Script::getCurrentSceneName() { return engine && engine->scene ? engine->scene->name : ""; }

int32_t Script::getIDForScene(const std::string& sceneName) {
  // Scans the scenes and returns the first one whose name matches exactly. It gives 0 when none
  // matches.
  for (auto& [id, scene] : models::GameModel::get()->scenes)
    if (scene && scene->name == sceneName) return scene->ID;
  return 0;
}

int32_t Script::getSceneWidth() { return engine && engine->scene ? engine->scene->sceneWidth : 0; }
int32_t Script::getSceneHeight() { return engine && engine->scene ? engine->scene->sceneHeight : 0; }
int32_t Script::getTileWidth() { return engine && engine->scene ? engine->scene->tileWidth : 0; }
int32_t Script::getTileHeight() { return engine && engine->scene ? engine->scene->tileHeight : 0; }

void Script::switchScene(int32_t sceneID, const TransitionPtr& leave, const TransitionPtr& enter) {
  if (engine) engine->switchScene(sceneID, leave, enter);
}

void Script::reloadCurrentScene(const TransitionPtr& leave, const TransitionPtr& enter) {
  // Reloads by switching to the running scene's own ID. Without a scene, nothing happens.
  if (engine && engine->scene) engine->switchScene(engine->scene->ID, leave, enter);
}

Script::RegularLayerPtr Script::getLayer(int32_t refType, const std::string& ref) {
  return engine ? engine->getLayer(refType, ref) : nullptr;
}

int32_t Script::getTopLayer() { return engine ? engine->getTopLayer() : 0; }
int32_t Script::getBottomLayer() { return engine ? engine->getBottomLayer() : 0; }
int32_t Script::getMiddleLayer() { return engine ? engine->getMiddleLayer() : 0; }

void Script::showTileLayer(int32_t refType, const std::string& ref) {
  if (auto layer = getLayer(refType, ref)) layer->setAlpha(1);
}

void Script::hideTileLayer(int32_t refType, const std::string& ref) {
  if (auto layer = getLayer(refType, ref)) layer->setAlpha(0);
}

void Script::fadeTileLayerTo(int32_t refType, const std::string& ref, double alpha, double duration,
                             const rt::Value& easing) {
  auto layer = getLayer(refType, ref);
  if (!layer) return;
  platform::Tweener::shared()
      .tween(*layer, duration)
      .to("alpha", alpha)
      .ease(platform::easingOf(easing).value_or(platform::Ease::Linear))
      .start();
}

void Script::setBlendModeForLayer(int32_t refType, const std::string& ref, const rt::Value& mode) {
  // Only tile-and-actor layers take a blend mode; any other kind, or a missing layer, changes
  // nothing.
  auto layer = std::dynamic_pointer_cast<Layer>(getLayer(refType, ref));
  if (!layer) return;
  std::string text = mode.toString();
  // A recognised mode name is rewritten to its canonical text. Text that is not recognised is
  // stored exactly as given.
  if (auto known = platform::blendModeFromName(text)) text = platform::blendModeText(*known);
  layer->tiles->blendName = text;
  // Redraws the tiles at the camera offset times the layer's scroll factor. For example, cameraX
  // -100 with scrollFactorX 0.5 draws at -50.
  layer->tiles->draw(rt::truncToInt(Engine::cameraX * layer->scrollFactorX),
                     rt::truncToInt(Engine::cameraY * layer->scrollFactorY));
}

void Script::setDrawingLayer(int32_t refType, const std::string& ref) {
  if (auto layer = drawableLayer(getLayer(refType, ref))) drawOn(*layer);
}

void Script::transitionToLayer(const RegularLayerPtr& layer) {
  if (auto tiles = std::dynamic_pointer_cast<Layer>(layer)) drawOn(*tiles);
}

void Script::setDrawingLayerToActorLayer(const ActorPtr& actor) {
  if (!actor || !engine || !engine->layers) return;
  // The actor's layerID is looked up in the engine's layers. A value that is not a regular layer
  // becomes null, so nothing is drawn on.
  if (auto layer = drawableLayer(engine->layers->get(actor->layerID).as<models::scene::layers::RegularLayer>()))
    drawOn(*layer);
}

void Script::setDrawingLayerToSceneLayer() {
  if (!engine || !engine->g) return;
  engine->g->graphics = engine->transitionLayer->graphicsPtr();
  engine->g->canvas = engine->transitionBitmapLayer;
}

// Divides the camera position by SCALE and drops the sign. For example, cameraX -200 with SCALE 2
// gives 100.
double Script::getScreenX() { return std::fabs(Engine::cameraX / Engine::SCALE); }
double Script::getScreenY() { return std::fabs(Engine::cameraY / Engine::SCALE); }
// Adds half the screen width to getScreenX. For example, 100 + 640 × 0.5 gives 420.
double Script::getScreenXCenter() { return getScreenX() + Engine::screenWidth * 0.5; }
double Script::getScreenYCenter() { return getScreenY() + Engine::screenHeight * 0.5; }

Script::ActorPtr Script::getCamera() { return engine ? engine->camera : nullptr; }

void Script::startShakingScreen(double intensity, double duration) {
  if (engine) engine->shakeScreen(intensity, duration);
}

void Script::stopShakingScreen() {
  if (engine) engine->stopShakingScreen();
}

}  // namespace com::quentyl::behavior
