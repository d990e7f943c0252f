#pragma once
// The arrival in the entrance hall (scene 31, "Scene_Hall01_Intro"), the first room of
// a new game: the player has just walked in through the unlocked front door. A
// five-line monologue, moved on by clicks, holds the hall until it ends; then the
// hotspots show their labels, three of them remind the player to meet the aunt first,
// and the dining-room door leads straight into the first dining-room visit (scene 29).

#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_31 : public RoomScript {
  RT_OBJECT(SceneEvents_31)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  // The dining-room door.
  void toTheDiningRoom();

  // Attributes of the room that the game data may set; the room reads none of them.
  double _DialogCutscene = 0;
  bool _CanClick = false;
  bool _Pressed = false;
};

}  // namespace scripts
