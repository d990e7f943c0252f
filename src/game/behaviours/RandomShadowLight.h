#pragma once
// What the two scene lights with a random fade share (Design_180_180 and
// Design_174_174_StudioLightBehaviour): at the scene's start a shadow overlay of the
// class's actor type on "Scene3", then every 4000 ms a random fade of it (RandomFade).

#include <memory>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

class RandomShadowLight : public com::quentyl::behavior::SceneScript {
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  void init() override;

  // The attributes both classes declare, in their order.
  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Shadow", &D::_Shadow)
        .attribute("Light", &D::_Light)
        .attribute("RandomTimer", &D::_RandomTimer)
        .attribute("RandomOpacity", &D::_RandomOpacity)
        .attribute("Random1", &D::_Random1)
        .attribute("RandomTime", &D::_RandomTime)
        .attribute("RandomX", &D::_RandomX)
        .attribute("RandomY", &D::_RandomY);
  }

  ActorPtr _Shadow;
  ActorPtr _Light;
  double _RandomTimer = 0;
  double _RandomOpacity = 0;
  double _Random1 = 0;
  double _RandomTime = 0;
  double _RandomX = 0;
  double _RandomY = 0;

 protected:
  virtual int32_t shadowType() const = 0;
};

}  // namespace scripts
