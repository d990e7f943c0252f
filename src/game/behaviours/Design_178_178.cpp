#include "game/behaviours/Design_178_178.h"

#include "engine/models/Actor.h"

namespace scripts {

using D = Design_178_178;
RT_SCRIPT(D, "scripts.Design_178_178", com::quentyl::behavior::SceneScript) { FlickerLight::attributes(c); }

}  // namespace scripts
