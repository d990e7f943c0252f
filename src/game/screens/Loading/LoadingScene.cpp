/*
 * Carries out the helpers shared by the loading scenes. A shown trip's first half shows the text,
 * marks the atlases from the row for Next_Scene and schedules a switch to the second scene. The
 * second half shows the text, then cycles its dots and runs the loader on two timers. Each half
 * calls showLoadingText first and registers the drawing listener last.
 */
#include "game/screens/Loading/LoadingScene.h"

#include <memory>

#include "engine/behavior/Script.h"
#include "game/ids/Scenes.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/SceneLoader.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

using com::quentyl::behavior::Script;

void LoadingScene::showLoadingText() {
  kit::assign(*this, "_ShowLoadingText", _ShowLoadingText, true);
  kit::assign(*this, "_LoadingText", _LoadingText, std::string("Loading..."));
}

void LoadingScene::drawLoadingTextEveryFrame() {
  kit::drawWhileEnabled(*this, [](LoadingScene& self, com::quentyl::graphics::G& g) {
    if (self._ShowLoadingText) kit::drawLoadingText(g, self._LoadingText);
  });
}

void LoadingScene::markAndMoveOn(const kit::AtlasTable& atlases, int32_t next) {
  showLoadingText();
  // The intro slides' atlas is unloaded only when the trip starts from the last intro slide,
  // judged by the text of Current_Scene.
  if (kit::attributeText("Current_Scene") == sceneName(kSceneIntroSlide4)) Script::unloadAtlas(SLIDES_ATLAS);
  kit::prepareNextScene(kit::atlasRowFor(atlases, kit::attributeText("Next_Scene")));
  kit::later(MOVE_ON_DELAY_MS,
             [next] { kit::switchToSceneAfterTransition(next, nullptr, Script::createCrossfadeTransition(0)); });
  drawLoadingTextEveryFrame();
}

void LoadingSceneWithFlag::cycleDotsAndLoad(double dotsIntervalMs) {
  showLoadingText();
  // _loaded is reset to "No" before either timer is registered.
  kit::assign(*this, "_loaded", _loaded, std::string("No"));
  kit::everyWhileEnabled(*this, dotsIntervalMs, [](LoadingSceneWithFlag& self, com::quentyl::behavior::TimedTask&) {
    if (self._ShowLoadingText)
      kit::assign(self, "_LoadingText", self._LoadingText, kit::nextLoadingDots(self._LoadingText));
  });
  // The loader's timer runs apart from the dots, every 200 ms.
  kit::everyWhileEnabled(*this, LOADER_INTERVAL_MS, [](com::quentyl::behavior::TimedTask&) { kit::loadNextScene(); });
  drawLoadingTextEveryFrame();
}

}  // namespace scripts
