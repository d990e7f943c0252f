#pragma once
// Scene 48 "Scene_Loading", the first loading scene between a room and a puzzle
// close-up: it shows "Loading...", frees the last slide's atlas when coming from it,
// marks the atlases that the scene named by Next_Scene needs (kit::sceneAtlases), and after 700 ms switches
// at once to scene 49.

#include "game/ids/Scenes.h"
#include "game/kit/LoadingRoad.h"
#include "game/screens/Loading/LoadingScene.h"

namespace scripts {

class SceneEvents_48 : public LoadingScene {
  RT_OBJECT(SceneEvents_48)
 public:
  static constexpr int32_t NEXT = kSceneLoading2;

  void init() override;
};

}  // namespace scripts
