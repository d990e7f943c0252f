// Script statics: pausing, full screen, screen and stage sizes, margins, the time
// scale, the physics debug view and atlases for the next scene.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptNumbers.h"
#include "engine/models/GameModel.h"
#include "engine/physics/B2DebugDraw.h"
#include "platform/app/Application.h"

namespace com::quentyl::behavior {

// This pauses through the engine instance. pauseAll below only sets the static Engine::paused flag
// and works even without an engine.
void Script::pause() {
  if (engine) engine->pause();
}

void Script::unpause() {
  if (engine) engine->unpause();
}

void Script::pauseAll() { Engine::paused = true; }

void Script::unpauseAll() { Engine::paused = false; }

void Script::toggleFullScreen() {
  if (engine) engine->toggleFullscreen();
}

int32_t Script::getScreenWidth() { return Engine::screenWidth; }

int32_t Script::getScreenHeight() { return Engine::screenHeight; }

// Reads 0 while there is no stage.
int32_t Script::getStageWidth() { return Engine::stage ? Engine::stage->stageWidth() : 0; }

int32_t Script::getStageHeight() { return Engine::stage ? Engine::stage->stageHeight() : 0; }

void Script::setOffscreenTolerance(double top, double left, double bottom, double right) {
  if (!engine) return;
  constexpr const char* kOperation = "setOffscreenTolerance";
  // Each margin goes through wholeFromScript. NaN becomes 0, and values past the int32 range stop
  // at its ends with a trace naming this operation, instead of wrapping.
  engine->setOffscreenTolerance(wholeFromScript(top, kOperation), wholeFromScript(left, kOperation),
                                wholeFromScript(bottom, kOperation), wholeFromScript(right, kOperation));
}

bool Script::isTransitioning() { return engine && engine->isTransitioning(); }

// The scale is stored exactly as given, with no range check.
void Script::setTimeScale(double scale) { Engine::timeScale = scale; }

namespace {
void clearDebugView() {
  // Without physics there is no Box2D debug drawer to clear.
  if (Engine::NO_PHYSICS) return;
  // The drawer is cleared whether drawing is being switched on or off, so the view starts empty
  // either way.
  if (auto drawer = Engine::debugDrawer.as<physics::B2DebugDraw>()) drawer->clear();
}
}  // namespace

void Script::enableDebugDrawing() {
  Engine::DEBUG_DRAW = true;
  clearDebugView();
}

void Script::disableDebugDrawing() {
  Engine::DEBUG_DRAW = false;
  clearDebugView();
}

std::string Script::gameURL() { return ""; }

void Script::exitGame() {
  if (auto* application = platform::Application::current()) application->close();
}

void Script::loadAtlas(int32_t id) {
  // The id is only queued, keyed by itself, so repeating the call overwrites the same entry.
  // Nothing is loaded here.
  if (engine && engine->atlasesToLoad) engine->atlasesToLoad->set(id, rt::Value(id));
}

void Script::unloadAtlas(int32_t id) {
  if (engine && engine->atlasesToUnload) engine->atlasesToUnload->set(id, rt::Value(id));
}

bool Script::atlasIsLoaded(int32_t id) {
  auto model = models::GameModel::instance;
  auto atlas = model ? model->atlas(id) : nullptr;
  // False when there is no game model, no atlas with that id, or the atlas is not active.
  return atlas && atlas->active;
}

}  // namespace com::quentyl::behavior
