#pragma once
// The studio's light: its shadow (actor type 296, made at the scene's start) fades to
// a random depth now and then (RandomShadowLight).

#include "game/behaviours/RandomShadowLight.h"

namespace scripts {

class Design_174_174_StudioLightBehaviour : public RandomShadowLight {
  RT_OBJECT(Design_174_174_StudioLightBehaviour)
 public:
  static constexpr int32_t SHADOW_TYPE = 296;

 protected:
  int32_t shadowType() const override { return SHADOW_TYPE; }
};

}  // namespace scripts
