#pragma once
// The west corridor upstairs (scene 24, "Scene_Corridor2"): the kid-room door whose
// handle is missing, the flickering sconce whose wire the pliers cut, the family
// portrait that kills once the kid-room door is open until the protection glyph is
// painted on it, a second painting, the wallpaper, the way back, and the sound-only
// chase death. The portrait's looks and its kill are "Corridor002_Behaviour"'s; the
// room drives them by messages and counts the portrait's kills (cause 5).

#include "game/kit/Chases.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_24 : public RoomScript {
  RT_OBJECT(SceneEvents_24)
 public:
  double _Invslot = 0;  // declared by the room, read by none of its code

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_IncreaseDeathCounter();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void fitHandle();
  void openedDoor();
  void portraitStrikes();
  void cutWire();
  void paintGlyph();
  void dimTheRoom();

  // The two sound-only deaths (SceneEvents_24Data.cpp).
  static const kit::DeathPlan DEATHS;
};

}  // namespace scripts
