#include "game/screens/Boot/SceneEvents_61.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"
#include "game/kit/SoundOptions.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Convert.h"

namespace scripts {

using com::quentyl::behavior::Script;

namespace {
const rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }
void fadeLayer(const char* name, double alpha, double seconds) {
  Script::fadeTileLayerTo(1, name, alpha, seconds, linear());
}
}  // namespace

void SceneEvents_61::init() {
  for (const char* layer : {"Scene1", "Scene2", "Scene3"}) fadeLayer(layer, 0, 0);
  fadeLayer("Scene1", 1.0, 1.0);
  fadeLayer("Scene2", 1.0, 1.0);
  kit::later(*this, 1000, [](SceneEvents_61& self) { self.revealThirdLayer(); });
  kit::later(*this, 2000, [](SceneEvents_61& self) { self.shakeAndSound(); });
  kit::later(5000, [] {
    kit::switchToScene(WARNING_SCENE, Script::createFadeOut(1.0, rt::Value(0)),
                       Script::createFadeIn(0.5, rt::Value(0)));
  });
  Script::loadGame("mySave",
                   kit::scriptFn<bool>(*this, [](SceneEvents_61& self, bool success) { self.restored(success); }));
  // Markers of a running game that the store may hold (every save writes every game
  // attribute) never survive a start: a stored cut-scene would stop the game, a stored
  // title music would skip the title's opening sound and volumes, a stored zoom would
  // disable the pause button and key.
  kit::setAttribute("Cutscene", false);
  kit::setAttribute("BackgroundMusic", "none");
  kit::setAttribute("Zooming", false);
  addMouseReleasedListener(kit::scriptFn<>(*this, [](SceneEvents_61& self) {
    if (kit::isEnabled(self) && self._CanSkip && !Script::isTransitioning()) self.skip();
  }));
}

void SceneEvents_61::restored(bool success) {
  if (success) kit::applySoundOptions();
  kit::assign(*this, "_CanSkip", _CanSkip, true);
}

void SceneEvents_61::revealThirdLayer() {
  fadeLayer("Scene3", 1.0, 1.0);
  if (auto logo = Script::getActor(2)) logo->growTo(1.0, 1.0, 1.0, platform::easingValue(platform::Ease::QuadIn));
  if (!Script::isTransitioning()) kit::playOnChannel(1234, 10);
}

void SceneEvents_61::shakeAndSound() {
  if (!Script::isTransitioning()) Script::startShakingScreen(0.02, 1.0);
  if (!Script::isTransitioning()) kit::playOnChannel(1235, 11);
}

void SceneEvents_61::skip() {
  Script::fadeOutSoundOnChannel(10, 1.0);
  Script::fadeOutSoundOnChannel(11, 1.0);
  kit::switchToScene(WARNING_SCENE, Script::createFadeOut(1.5, rt::Value(0)), Script::createFadeIn(0.5, rt::Value(0)));
}

using S = SceneEvents_61;
RT_SCRIPT(S, "scripts.SceneEvents_61", com::quentyl::behavior::SceneScript) { c.attribute("CanSkip", &S::_CanSkip); }

}  // namespace scripts
