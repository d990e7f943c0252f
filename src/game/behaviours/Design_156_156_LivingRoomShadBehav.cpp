/*
 * Gives the living room's shadow actor a random fade every 4000 ms while enabled, with the task
 * bound to that actor.
 */
#include "game/behaviours/Design_156_156_LivingRoomShadBehav.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/behaviours/RandomFade.h"
#include "game/kit/Behaviours.h"

namespace scripts {

void Design_156_156_LivingRoomShadBehav::init() {
  kit::everyWhileEnabled(
      *this, 4000,
      [](Design_156_156_LivingRoomShadBehav& self, auto&) {
        // The attributes go in as Random1, RandomTime, RandomX, RandomY, which is not the order
        // they are registered in below.
        randomFadePeriod(self, {self._Random1, self._RandomTime, self._RandomX, self._RandomY}, self.actor);
      },
      actor);
}

RT_SCRIPT(Design_156_156_LivingRoomShadBehav, "scripts.Design_156_156_LivingRoomShadBehav",
          com::quentyl::behavior::ActorScript) {
  // Actor is an alias of the script's actor field.
  c.alias("Actor", "actor")
      .attribute("Random1", &Design_156_156_LivingRoomShadBehav::_Random1)
      .attribute("RandomX", &Design_156_156_LivingRoomShadBehav::_RandomX)
      .attribute("RandomY", &Design_156_156_LivingRoomShadBehav::_RandomY)
      .attribute("RandomTime", &Design_156_156_LivingRoomShadBehav::_RandomTime);
}

}  // namespace scripts
