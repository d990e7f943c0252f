#pragma once
// A light actor that wavers (an actor behaviour): every 200 ms a coin decides whether
// its opacity jumps to 60 to 110 percent; every 4000 ms it swells slightly (1.01
// across, 1.08 down) over 1 or 2 s and shrinks back over as long. Its tasks end with
// the actor.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_146_146_LightTest : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(Design_146_146_LightTest)
 public:
  void init() override;

  double _Random1 = 0;
  double _Random2 = 0;
  double _Random3 = 0;

 private:
  void waver();
  void swell();
};

}  // namespace scripts
