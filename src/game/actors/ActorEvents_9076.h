#pragma once
// The sample room's hammer lying on the floor: a click picks it up.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_9076 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_9076)
 public:
  static constexpr const char* ITEM = "Hammer";

  void init() override;
};

}  // namespace scripts
