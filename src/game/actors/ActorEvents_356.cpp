/*
 * While the behaviour is enabled, mouse state 5 on the actor fades channels 1 and 4 in any scene,
 * but switches scenes only from Scene_End.
 */
#include "game/actors/ActorEvents_356.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/SceneLookup.h"
#include "runtime/Function.h"

namespace scripts {

void ActorEvents_356::init() {
  kit::onMouseWhileEnabled(*this, actor, [](int32_t state) {
    if (state != 5) return;
    fadeOutSoundOnChannel(1, 1);
    fadeOutSoundOnChannel(4, 1);
    if (getCurrentSceneName() == "Scene_End") kit::switchToScene(NEXT_SCENE, createFadeOut(2, 0), createFadeIn(0.5, 0));
  });
}

RT_SCRIPT(ActorEvents_356, "scripts.ActorEvents_356", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
