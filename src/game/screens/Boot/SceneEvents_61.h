#pragma once
// The boot splash (scene 61 "Intro_Screen1"): reveals its three picture layers and
// grows its logo, restores the save store "mySave" and the music and effect volumes
// from the saved options (resetting Cutscene, BackgroundMusic and Zooming, which a save
// stores from a running game), and goes on to the content warning (scene 114) after 5 s,
// or at a click once the store is restored and no transition runs.

#include "engine/behavior/SceneScript.h"
#include "game/ids/Scenes.h"

namespace scripts {

class SceneEvents_61 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_61)
 public:
  bool _CanSkip = false;

  void init() override;
  void forwardMessage(const std::string&) override {}

  static constexpr int32_t WARNING_SCENE = kSceneContentWarning;

 private:
  void restored(bool success);
  void revealThirdLayer();
  void shakeAndSound();
  void skip();
};

}  // namespace scripts
