/*
 * Handles pausing in the older scheme. init listens to the "Pause" key and, when the behaviour is
 * enabled, sends _customEvent_PausePressed to the scene's Pause_Behaviour. If the engine is
 * paused, that handler unpauses it and recycles every live panel and button actor. Otherwise it
 * creates them and pauses the engine.
 */
#include "game/behaviours/Design_51_51_PauseBehaviour.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "game/ids/ActorTypes.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "runtime/Function.h"

namespace scripts {

using com::quentyl::Engine;

namespace {
// On unpause every type here is recycled, whichever of the two save buttons was created.
constexpr int32_t kPanel = actor::PausePanel, kResume = actor::ResumeButton, kSave = actor::SaveButton,
                  kSaveUnavailable = actor::SaveUnavailableButton, kQuit = actor::QuitButton;

// A type id with no actor type creates nothing.
void create(int32_t typeId, double x, double y, int32_t layer) {
  if (auto type = kit::actorType(typeId)) com::quentyl::behavior::Script::createRecycledActor(type, x, y, layer);
}
}  // namespace

void Design_51_51_PauseBehaviour::init() {
  addKeyStateListener("Pause",
                      kit::scriptFn<bool, bool>(*this, [](Design_51_51_PauseBehaviour& self, bool, bool released) {
                        // The listener acts only when its second flag, released, is true and the
                        // behaviour is enabled; the first flag is ignored.
                        if (released && kit::isEnabled(self))
                          sayToScene("Pause_Behaviour", "_customEvent_PausePressed");
                      }));
}

void Design_51_51_PauseBehaviour::_customEvent_PausePressed() {
  if (Engine::engine->isPaused()) {
    Engine::engine->unpause();
    for (int32_t type : {kPanel, kResume, kSaveUnavailable, kSave, kQuit}) kit::recycleLiveActorsOfType(type);
    return;
  }
  // The panel and buttons come only with a pause the engine grants: during a scene
  // transition it refuses, and a second toggle would otherwise stack a second set.
  if (isTransitioning()) return;
  create(kPanel, 0, 0, MIDDLE);
  create(kResume, 250, 100, FRONT);
  // Can_Save picks the working save button or the unavailable one, both at (250, 250).
  create(kit::attributeIsTrue("Can_Save") ? kSave : kSaveUnavailable, 250, 250, FRONT);
  create(kQuit, 250, 400, FRONT);
  Engine::engine->pause();
}

RT_SCRIPT(Design_51_51_PauseBehaviour, "scripts.Design_51_51_PauseBehaviour", com::quentyl::behavior::SceneScript) {
  c.event("PausePressed", &Design_51_51_PauseBehaviour::_customEvent_PausePressed);
}

}  // namespace scripts
