/*
 * Scene 112's loading script: it switches the loading text on, sets _loaded to "No", advances the
 * text's dots on one timer and calls kit::loadNextScene on another while enabled, then draws the
 * text each frame.
 */
#include "game/scenes/SceneEvents_112.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/LoadingRoad.h"
#include "game/kit/SceneLoader.h"

namespace scripts {

void SceneEvents_112::init() {
  showLoadingText();
  kit::assign(*this, "_loaded", _loaded, std::string("No"));
  kit::everyWhileEnabled(*this, DOTS_INTERVAL_MS, [this](com::quentyl::behavior::TimedTask&) {
    if (_ShowLoadingText) kit::assign(*this, "_LoadingText", _LoadingText, kit::nextLoadingDots(_LoadingText));
  });
  kit::everyWhileEnabled(*this, LOADER_INTERVAL_MS, [](com::quentyl::behavior::TimedTask&) { kit::loadNextScene(); });
  drawLoadingTextEveryFrame();
}

using S = SceneEvents_112;
RT_SCRIPT(S, "scripts.SceneEvents_112", com::quentyl::behavior::SceneScript) { LoadingSceneWithFlag::attributes(c); }

}  // namespace scripts
