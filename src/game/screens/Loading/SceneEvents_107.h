#pragma once
// Scene 107 "Scene_QuickLoad1", the first step of the road from one room to the next:
// it marks the texture atlases that the room named by Next_Scene needs and queues a
// few of its actors, then switches at once to scene 108 after 50 ms.

#include "game/ids/Scenes.h"
#include "game/kit/LoadingRoad.h"
#include "game/screens/Loading/LoadingScene.h"

namespace scripts {

class SceneEvents_107 : public LoadingScene {
  RT_OBJECT(SceneEvents_107)
 public:
  static const kit::AtlasTable ATLASES;
  static constexpr int32_t NEXT = kSceneQuickLoad2;
  static constexpr double SWITCH_DELAY_MS = 50;

  void init() override;
};

}  // namespace scripts
