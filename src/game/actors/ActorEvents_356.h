#pragma once
// The end screen's button: a release over it fades out the music channels 1 and 4 and,
// in the scene "Scene_End", goes on to scene 70.

#include "engine/behavior/ActorScript.h"

namespace scripts {

class ActorEvents_356 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_356)
 public:
  void init() override;
  static constexpr int32_t NEXT_SCENE = 70;
};

}  // namespace scripts
