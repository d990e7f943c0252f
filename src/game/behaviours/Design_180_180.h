#pragma once
// A room light whose shadow (actor type 294, made at the scene's start) fades to a random
// depth now and then (RandomShadowLight).

#include "game/behaviours/RandomShadowLight.h"

namespace scripts {

class Design_180_180 : public RandomShadowLight {
  RT_OBJECT(Design_180_180)
 public:
  static constexpr int32_t SHADOW_TYPE = 294;

 protected:
  int32_t shadowType() const override { return SHADOW_TYPE; }
};

}  // namespace scripts
