#pragma once
// The older pause behaviour ("Pause_Behaviour"): the "Pause" key, when let go, toggles
// the engine's pause and shows the pause panel with the resume, save (or
// save-unavailable) and quit buttons at fixed places on the middle and front layers.
// No shade, no slide, no save menu.

#include <string>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_51_51_PauseBehaviour : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_51_51_PauseBehaviour)
 public:
  void init() override;
  void forwardMessage(const std::string&) override {}
  void _customEvent_PausePressed();
};

}  // namespace scripts
