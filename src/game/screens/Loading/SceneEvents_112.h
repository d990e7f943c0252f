#pragma once
// Scene 112 "Scene_IntroLoading2", entered only from scene 111: while "Loading" and
// its dots cycle every 500 ms, its loader (every 200 ms) enters the room that
// Next_Scene names.

#include "game/screens/Loading/LoadingScene.h"

namespace scripts {

class SceneEvents_112 : public LoadingSceneWithFlag {
  RT_OBJECT(SceneEvents_112)
 public:
  static constexpr double DOTS_INTERVAL_MS = 500;

  void init() override;
};

}  // namespace scripts
