#pragma once
// The kid's room (scene 32, "Scene_KidRoom"), the last room of the preview: a dark room
// and two lines that clicks move on; footsteps, the monster's strike, and the
// end-of-preview screen (116). No death is counted.

#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_32 : public RoomScript {
  RT_OBJECT(SceneEvents_32)
 public:
  void init() override;
  kit::RoomTables tables() const override;
};

}  // namespace scripts
