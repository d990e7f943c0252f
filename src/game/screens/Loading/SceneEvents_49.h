#pragma once
// Scene 49 "Scene_Loading2", entered only from scene 48: while "Loading" and its dots
// cycle every 700 ms, its loader (every 200 ms) enters the scene that Next_Scene
// names.

#include "game/screens/Loading/LoadingScene.h"

namespace scripts {

class SceneEvents_49 : public LoadingSceneWithFlag {
  RT_OBJECT(SceneEvents_49)
 public:
  static constexpr double DOTS_INTERVAL_MS = 700;

  void init() override;
};

}  // namespace scripts
