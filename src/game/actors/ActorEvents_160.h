#pragma once
// The picture of a pick-up pop-up: shows the animation ShowItem_Animation names when it
// is created and plays the pick-up sound, 162 on channel 25 and 1100 on channel 26 in
// turn (ItemPickupSFXAlt says which comes next), so two pop-ups in a row never cut
// each other's sound.

#include "game/actors/PickupPopup.h"

namespace scripts {

class ActorEvents_160 : public PickupPopup {
  RT_OBJECT(ActorEvents_160)
 public:
  void init() override;

  double _Counter = 0;
};

}  // namespace scripts
