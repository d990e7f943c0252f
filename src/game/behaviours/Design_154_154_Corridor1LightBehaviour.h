#pragma once
// The west corridor's light ("Corridor1_Light_Behaviour", FlickerLight): a shadow
// (type 253) and a light (type 251 at (310, 0)) on "Scene3"; once the corridor's wire
// is taken (CorridorWire_PickedUp) the light is out and no longer flickers.

#include "game/behaviours/FlickerLight.h"

namespace scripts {

class Design_154_154_Corridor1LightBehaviour : public FlickerLight {
  RT_OBJECT(Design_154_154_Corridor1LightBehaviour)
 public:
  static constexpr int32_t SHADOW_TYPE = 253;
  static constexpr int32_t LIGHT_TYPE = 251;

 protected:
  void setUp() override;
  bool flickers() const override;
};

}  // namespace scripts
