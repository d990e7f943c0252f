/*
 * Runs the shared flicker. init lets the subclass set up first, then starts a 3000 ms task. Each
 * run rolls RandomTimer and schedules its dips. A dip sets random light and shadow opacities, and
 * 100 ms later a callback plays the dip sound and restores both.
 */
#include "game/behaviours/FlickerLight.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::behavior::Script;

void FlickerLight::setAlpha(const ActorPtr& actor, double alpha) {
  // A null actor is skipped, so a light without a shadow still flickers.
  if (actor) actor->setAlpha(alpha);
}

void FlickerLight::init() {
  setUp();
  kit::everyWhileEnabled(*this, 3000, [](FlickerLight& self, auto&) { self.period(); });
}

void FlickerLight::period() {
  if (!flickers()) return;
  kit::assign(*this, "_RandomTimer", _RandomTimer, static_cast<double>(Script::randomInt(1, 15)));
  if (_RandomTimer < 10) return;
  dip();
  if (_RandomTimer < 12) return;
  kit::later(*this, 300, [](FlickerLight& self) {
    self.dip();
    if (self._RandomTimer >= 14) kit::later(self, 400, [](FlickerLight& light) { light.dip(); });
  });
}

void FlickerLight::dip() {
  kit::assign(*this, "_RandomOpacity", _RandomOpacity, static_cast<double>(Script::randomInt(120, 140)));
  // A roll of 130 sets the light to 0.7 and the shadow to 1.3.
  setAlpha(_Light, (200 - _RandomOpacity) / 100);
  setAlpha(_Shadow, _RandomOpacity / 100);
  kit::later(*this, 100, [](FlickerLight& self) {
    kit::playOnChannel(DIP_SOUND, DIP_CHANNEL);
    setAlpha(self._Light, 1);
    setAlpha(self._Shadow, 1);
  });
}

}  // namespace scripts
