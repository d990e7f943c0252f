#pragma once
// The living room's shadow, an actor behaviour: every 4000 ms a random fade of the actor
// it is attached to (RandomFade); its task ends with the actor.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_156_156_LivingRoomShadBehav : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(Design_156_156_LivingRoomShadBehav)
 public:
  void init() override;

  double _Random1 = 0;
  double _RandomX = 0;
  double _RandomY = 0;
  double _RandomTime = 0;
};

}  // namespace scripts
