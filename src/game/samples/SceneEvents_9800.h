#pragma once
// The actors showcase (a scene no room of the game uses): its script anchors the
// badges to the screen, so that they stay on the HUD whatever the camera does.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_9800 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_9800)
 public:
  static constexpr int32_t BADGE_TYPE = 9005;

  void init() override;
};

}  // namespace scripts
