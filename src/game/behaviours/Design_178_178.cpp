/*
 * Registers Design_178_178 as a scene script that takes all its attributes from FlickerLight.
 */
#include "game/behaviours/Design_178_178.h"

#include "engine/models/Actor.h"

namespace scripts {

RT_SCRIPT(Design_178_178, "scripts.Design_178_178", com::quentyl::behavior::SceneScript) {
  FlickerLight::attributes(c);
}

}  // namespace scripts
