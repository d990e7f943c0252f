// Script statics: switching scenes and the view's position.

#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/Transition.h"

namespace com::quentyl::behavior {

void Script::switchScene(int32_t sceneID, const TransitionPtr& leave, const TransitionPtr& enter) {
  if (engine) engine->switchScene(sceneID, leave, enter);
}

double Script::getScreenX() { return std::fabs(Engine::cameraX / Engine::SCALE); }

double Script::getScreenY() { return std::fabs(Engine::cameraY / Engine::SCALE); }

}  // namespace com::quentyl::behavior
