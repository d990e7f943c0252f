// Script statics: switching scenes, the running scene's identity and size, the view's
// position, and the layer the drawing interface paints on.

#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Layer.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"
#include "runtime/Error.h"

namespace com::quentyl::behavior {

namespace {
models::Scene* runningScene() { return Script::engine ? Script::engine->scene.get() : nullptr; }
}  // namespace

void Script::switchScene(int32_t sceneID, const TransitionPtr& leave, const TransitionPtr& enter) {
  if (engine) engine->switchScene(sceneID, leave, enter);
}

double Script::getScreenX() { return std::fabs(Engine::cameraX / Engine::SCALE); }

double Script::getScreenY() { return std::fabs(Engine::cameraY / Engine::SCALE); }

int32_t Script::getCurrentScene() {
  auto* s = runningScene();
  return s ? s->ID : 0;
}

std::string Script::getCurrentSceneName() {
  auto* s = runningScene();
  return s ? s->name : std::string();
}

int32_t Script::getSceneWidth() {
  auto* s = runningScene();
  return s ? s->sceneWidth : 0;
}

int32_t Script::getSceneHeight() {
  auto* s = runningScene();
  return s ? s->sceneHeight : 0;
}

void Script::setDrawingLayer(int32_t refType, const std::string& ref) {
  if (!engine || !engine->g) return;
  auto found = engine->getLayer(refType, ref);
  if (!found) return;
  auto layer = std::dynamic_pointer_cast<models::scene::Layer>(found);
  if (!layer) rt::throwText("Invalid Cast");
  engine->g->graphics = layer->overlay->graphicsPtr();
  engine->g->canvas = layer->bitmapOverlay;
}

void Script::fadeTileLayerTo(int32_t refType, const std::string& ref, double alpha, double duration,
                             const rt::Value& easing) {
  auto layer = engine ? engine->getLayer(refType, ref) : nullptr;
  if (!layer) return;
  platform::Tweener::shared()
      .tween(*layer, duration)
      .to("alpha", alpha)
      .ease(platform::easingOf(easing).value_or(platform::Ease::Linear))
      .start();
}

void Script::startShakingScreen(double intensity, double duration) {
  if (engine) engine->shakeScreen(intensity, duration);
}

}  // namespace com::quentyl::behavior
