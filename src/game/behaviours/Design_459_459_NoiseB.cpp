/*
 * Does all its work at scene start. When NoiseEnabled holds, init creates the noise actor,
 * publishes it through assign, scales it at once and sets its alpha; nothing runs afterwards.
 */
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
  // A duration of 0 makes the growth immediate.
  _NoiseActor->growTo(2, 2, 0);
  // Opacity is in percent, so the default 12 gives alpha 0.12.
  _NoiseActor->setAlpha(_NoiseOpacity / 100);
}

RT_SCRIPT(Design_459_459_NoiseB, "scripts.Design_459_459_NoiseB", com::quentyl::behavior::SceneScript) {
  c.attribute("NoiseEnabled", &Design_459_459_NoiseB::_NoiseEnabled)
      .attribute("NoiseOpacity", &Design_459_459_NoiseB::_NoiseOpacity)
      .attribute("NoiseActor", &Design_459_459_NoiseB::_NoiseActor);
}

}  // namespace scripts
