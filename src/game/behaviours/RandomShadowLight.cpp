#include "game/behaviours/RandomShadowLight.h"

#include "engine/models/Actor.h"
#include "game/behaviours/RandomFade.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"

namespace scripts {

void RandomShadowLight::init() {
  kit::assign(*this, "_Shadow", _Shadow, kit::createOnLayer(shadowType(), 0, 0, "Scene3"));
  kit::everyWhileEnabled(*this, 4000, [this](auto&) {
    randomFadePeriod(*this, {_Random1, _RandomTime, _RandomX, _RandomY}, _Shadow);
  });
}

}  // namespace scripts
