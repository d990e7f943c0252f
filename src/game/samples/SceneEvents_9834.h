#pragma once
// The sample inventory room (a scene no room of the game uses): Inv_Map is filled as a
// new game fills it, the S key saves the
// game into slot 1 and the L key restores slot 1 and rebuilds the inventory HUD, so a
// pickup can be seen to survive a restart.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_9834 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_9834)
 public:
  static constexpr int32_t SAVE_KEY = 83;  // S
  static constexpr int32_t LOAD_KEY = 76;  // L

  void init() override;
};

}  // namespace scripts
