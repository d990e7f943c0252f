/*
 * init creates the subclass's shadow actor at (0, 0) on "Scene3" and stores it. It then runs one
 * random fade of it with this object's fields every 4000 ms.
 */
#include "game/behaviours/RandomShadowLight.h"

#include "engine/models/Actor.h"
#include "game/behaviours/RandomFade.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"

namespace scripts {

void RandomShadowLight::init() {
  kit::assign(*this, "_Shadow", _Shadow, kit::createOnLayer(shadowType(), 0, 0, "Scene3"));
  kit::everyWhileEnabled(*this, 4000, [](RandomShadowLight& self, auto&) {
    // If creation failed, _Shadow is null and each period only rolls.
    randomFadePeriod(self, {self._Random1, self._RandomTime, self._RandomX, self._RandomY}, self._Shadow);
  });
}

}  // namespace scripts
