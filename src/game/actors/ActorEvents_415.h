#pragma once
// The large view of the selected inventory item: shows the selected item's picture when
// created (hidden when nothing is selected). A click on it while the plastic bag is
// selected empties the bag: the magazine, the notebook and the empty bag come into the
// inventory, each with its pop-up, the bag leaves it, and the view hides itself 100 ms
// later. Clicks do nothing while paused, examining, in a cut-scene or a transition.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_415 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_415)
 public:
  void init() override;

 private:
  void emptyBag();
};

}  // namespace scripts
