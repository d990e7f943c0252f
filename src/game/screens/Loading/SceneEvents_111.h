#pragma once
// Scene 111 "Scene_IntroLoading", the first loading scene after the intro slides and
// after a slot load: it shows "Loading...", frees the last slide's atlas when coming
// from it, marks the atlases that the room named by Next_Scene needs (and queues
// actors for scene 112), and after 700 ms switches at once to scene 112.

#include "game/ids/Scenes.h"
#include "game/kit/LoadingRoad.h"
#include "game/screens/Loading/LoadingScene.h"

namespace scripts {

class SceneEvents_111 : public LoadingScene {
  RT_OBJECT(SceneEvents_111)
 public:
  // Target name, atlases marked, actor types queued; the first equal name wins.
  static const kit::AtlasTable& atlases();
  static constexpr int32_t NEXT = kSceneIntroLoading2;

  void init() override;
};

}  // namespace scripts
