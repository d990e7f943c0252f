#pragma once
// What the three flickering lights share (Design_178_178,
// Design_176_176_Basement1LightBehaviour, Design_154_154_Corridor1LightBehaviour):
// every 3000 ms, while the class's condition holds, a roll from 1 to 15 (RandomTimer);
// 10 and 11 give one dip, 12 and 13 two (at 0 and 300 ms), 14 and 15 three (at 0, 300
// and 700 ms). A dip dims the light to 60 to 80 percent and deepens the shadow to 120
// to 140 percent (RandomOpacity, passed on unclamped); 100 ms later an electrical
// sound (265 on channel 3) ends it with both back at exactly 1. The later dips and the
// ends run whatever the enabled state and the condition are by then.

#include <memory>
#include "game/ids/Sounds.h"

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

class FlickerLight : public com::quentyl::behavior::SceneScript {
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  void init() override;

  ActorPtr _Shadow;
  ActorPtr _Light;
  double _RandomTimer = 0;
  double _RandomOpacity = 0;

  // The attributes every flickering light declares, in their order.
  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Shadow", &D::_Shadow)
        .attribute("Light", &D::_Light)
        .attribute("RandomTimer", &D::_RandomTimer)
        .attribute("RandomOpacity", &D::_RandomOpacity);
  }

  static constexpr int32_t DIP_SOUND = sound::LightDip;
  static constexpr int32_t DIP_CHANNEL = 3;

 protected:
  // The class's own start before the flicker begins (its actors).
  virtual void setUp() {}
  virtual bool flickers() const { return true; }
  // Sets the opacity of the actor that exists.
  static void setAlpha(const ActorPtr& actor, double alpha);

 private:
  void period();
  void dip();
};

}  // namespace scripts
