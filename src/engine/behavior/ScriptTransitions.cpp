// Script statics: the transitions a script hands to a scene switch.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"

namespace com::quentyl::behavior {

using namespace graphics::transitions;

Script::TransitionPtr Script::createFadeOut(double duration, const rt::Value& color) {
  return std::make_shared<FadeOutTransition>(duration, color);
}

Script::TransitionPtr Script::createFadeIn(double duration, const rt::Value& color) {
  return std::make_shared<FadeInTransition>(duration, color);
}

Script::TransitionPtr Script::createCrossfadeTransition(double duration) {
  return std::make_shared<CrossfadeTransition>(engine ? engine->root : nullptr, duration);
}

}  // namespace com::quentyl::behavior
