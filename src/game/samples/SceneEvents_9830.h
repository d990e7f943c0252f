#pragma once
// The sample room (a scene no room of the game uses): a click anywhere shows a line on
// the dialog panel, so that the dialog and the cursor can be seen at work.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_9830 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_9830)
 public:
  static constexpr const char* LINE = "The lantern flickers.";

  void init() override;
};

}  // namespace scripts
