#include "game/behaviours/Design_156_156_LivingRoomShadBehav.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/behaviours/RandomFade.h"
#include "game/kit/Behaviours.h"

namespace scripts {

void Design_156_156_LivingRoomShadBehav::init() {
  kit::everyWhileEnabled(
      *this, 4000, [this](auto&) { randomFadePeriod(*this, {_Random1, _RandomTime, _RandomX, _RandomY}, actor); },
      actor);
}

using D = Design_156_156_LivingRoomShadBehav;
RT_SCRIPT(D, "scripts.Design_156_156_LivingRoomShadBehav", com::quentyl::behavior::ActorScript) {
  c.alias("Actor", "actor")
      .attribute("Random1", &D::_Random1)
      .attribute("RandomX", &D::_RandomX)
      .attribute("RandomY", &D::_RandomY)
      .attribute("RandomTime", &D::_RandomTime);
}

}  // namespace scripts
