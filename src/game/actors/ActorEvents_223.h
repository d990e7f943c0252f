#pragma once
// The receiver of the generic test items "Item2" to "Item19": a click while one of them
// is selected takes it out of the inventory and clears the selection, whatever else
// the game is doing.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_223 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_223)
 public:
  void init() override;
};

}  // namespace scripts
