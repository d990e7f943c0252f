#pragma once
// Scene 108 "Scene_QuickLoad2", entered only from scene 107: loading it loads the
// atlases that 107 marked, and 10 ms later it leaves for the room that Next_Scene
// names with a 0.5 s fade-out and a 0.5 s fade-in.

#include "game/screens/Loading/LoadingScene.h"

namespace scripts {

class SceneEvents_108 : public LoadingSceneWithFlag {
  RT_OBJECT(SceneEvents_108)
 public:
  static constexpr double SWITCH_DELAY_MS = 10;
  static constexpr double FADE_SECONDS = 0.5;

  void init() override;
};

}  // namespace scripts
