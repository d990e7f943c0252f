#pragma once
// The kill scene in the hall (scene 23, "Scene_Hall01_Death01"): the aunt comes at the
// player in eight steps and strikes; the death is counted under cause 3 (the third such
// death sets the game-over hint 4) and the game fades to red into the game-over scene.
// It takes no input.

#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_23 : public RoomScript {
  RT_OBJECT(SceneEvents_23)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  bool _GameOver = false;

  void hintAfterTheThirdKill();
};

}  // namespace scripts
