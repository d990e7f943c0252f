/*
 * Registers Design_180_180 as a scene script that takes RandomShadowLight's attributes and adds
 * none of its own.
 */
#include "game/behaviours/Design_180_180.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"

namespace scripts {

RT_SCRIPT(Design_180_180, "scripts.Design_180_180", com::quentyl::behavior::SceneScript) {
  RandomShadowLight::attributes(c);
}

}  // namespace scripts
