#include "game/behaviours/Design_459_459_NoiseB.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"

namespace scripts {

void Design_459_459_NoiseB::init() {
  if (!_NoiseEnabled) return;
  kit::assign(*this, "_NoiseActor", _NoiseActor, kit::createOnLayer(NOISE_TYPE, 0, 0, "Noise"));
  if (!_NoiseActor) return;
  _NoiseActor->growTo(2, 2, 0);
  _NoiseActor->setAlpha(_NoiseOpacity / 100);
}

using D = Design_459_459_NoiseB;
RT_SCRIPT(D, "scripts.Design_459_459_NoiseB", com::quentyl::behavior::SceneScript) {
  c.attribute("NoiseEnabled", &D::_NoiseEnabled)
      .attribute("NoiseOpacity", &D::_NoiseOpacity)
      .attribute("NoiseActor", &D::_NoiseActor);
}

}  // namespace scripts
