#pragma once
// The basement's light (FlickerLight): a shadow (type 292, "Scene3") and a light
// (type 290 at (259, 2), "Scene1"), each on top of its layer; dark and without flicker
// unless the game attribute Basement_LightOn is true. _customEvent_TurnOnLight shows
// both but does not start the flicker.

#include "game/behaviours/FlickerLight.h"

namespace scripts {

class Design_176_176_Basement1LightBehaviour : public FlickerLight {
  RT_OBJECT(Design_176_176_Basement1LightBehaviour)
 public:
  void _customEvent_TurnOnLight();

  static constexpr int32_t SHADOW_TYPE = 292;
  static constexpr int32_t LIGHT_TYPE = 290;

 protected:
  void setUp() override;
  bool flickers() const override;
};

}  // namespace scripts
