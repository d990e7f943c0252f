#include "game/actors/ActorEvents_356.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/SceneLookup.h"
#include "runtime/Function.h"

namespace scripts {

using A = ActorEvents_356;

void A::init() {
  std::weak_ptr<A> weak = std::static_pointer_cast<A>(shared_from_this());
  addMouseOverActorListener(actor, rt::fn([weak](int32_t state) {
                              auto self = weak.lock();
                              if (!self || state != 5 || !kit::isEnabled(*self)) return;
                              fadeOutSoundOnChannel(1, 1);
                              fadeOutSoundOnChannel(4, 1);
                              if (getCurrentSceneName() == "Scene_End")
                                kit::switchToScene(NEXT_SCENE, createFadeOut(2, 0), createFadeIn(0.5, 0));
                            }));
}

RT_SCRIPT(A, "scripts.ActorEvents_356", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
