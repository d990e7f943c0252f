/*
 * Leaves the loading road for the room named by Next_Scene after a short delay.
 */
#include "game/screens/Loading/SceneEvents_108.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LoadingRoad.h"

namespace scripts {

using com::quentyl::behavior::Script;

void SceneEvents_108::init() {
  kit::later(SWITCH_DELAY_MS, [] {
    // The name is read when the timer fires, and the scene id is looked up from that same name.
    const std::string name = kit::attributeText("Next_Scene");
    kit::leaveLoadingScene(kit::sceneIdNamed(name), name, Script::createFadeOut(FADE_SECONDS),
                           Script::createFadeIn(FADE_SECONDS));
  });
}

using S = SceneEvents_108;
RT_SCRIPT(S, "scripts.SceneEvents_108", com::quentyl::behavior::SceneScript) { LoadingSceneWithFlag::attributes(c); }

}  // namespace scripts
