/*
 * Registers the studio light script; all its attributes come from RandomShadowLight, and it adds
 * no events of its own.
 */
#include "game/behaviours/Design_174_174_StudioLightBehaviour.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"

namespace scripts {

RT_SCRIPT(Design_174_174_StudioLightBehaviour, "scripts.Design_174_174_StudioLightBehaviour",
          com::quentyl::behavior::SceneScript) {
  RandomShadowLight::attributes(c);
}

}  // namespace scripts
