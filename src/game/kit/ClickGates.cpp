/*
 * Reads the engine's pause state, the script transition state and two game attributes to tell
 * whether clickable actors react.
 */
#include "game/kit/ClickGates.h"

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "game/kit/GameValues.h"

namespace scripts::kit {

bool enginePaused() { return com::quentyl::Engine::engine->isPaused(); }

bool sceneTransitioning() { return com::quentyl::behavior::Script::isTransitioning(); }

bool noExamineOrCutscene() { return !attributeIsTrue("Examining") && !attributeIsTrue("Cutscene"); }

// Paused is tested first; the attribute reads run only when the engine is not paused.
bool gameIdle() { return !enginePaused() && noExamineOrCutscene() && !sceneTransitioning(); }

}  // namespace scripts::kit
