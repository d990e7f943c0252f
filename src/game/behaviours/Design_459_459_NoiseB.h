#pragma once
// The film noise overlay of a room: at the scene's start, an actor of type 225 on the
// layer "Noise", at twice its image's size and faint (NoiseOpacity percent).

#include <memory>

#include "engine/behavior/SceneScript.h"
#include "game/ids/ActorTypes.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

class Design_459_459_NoiseB : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_459_459_NoiseB)
 public:
  void init() override;

  bool _NoiseEnabled = true;
  double _NoiseOpacity = 12;
  std::shared_ptr<com::quentyl::models::Actor> _NoiseActor;

  static constexpr int32_t NOISE_TYPE = actor::Grain;
};

}  // namespace scripts
