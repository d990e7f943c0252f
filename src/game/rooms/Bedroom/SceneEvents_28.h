#pragma once
// The aunt's bedroom upstairs (scene 28, "Scene_Bedroom"), where the player wakes: the
// wake-up and journal-remark cut-scenes, the journal on the chest, the stuck drawer with
// the face brush and the paper, the door to the stairs corridor, and the bed to hide
// under when a chase follows the player in (the arrival timer gives 5 s to do so).

#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_28 : public RoomScript {
  RT_OBJECT(SceneEvents_28)
 public:
  // Declared by the room, read by none of its code.
  double _DialogTimer = 0;
  double _TutorialPhase = 0;
  double _ClickX = 0;
  double _ClickY = 0;

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void bed();
  void scissorsOnBed();
  void door();
  void drawer();
  void openDrawer();
  void takeJournal();
  void wakeUpEnds();
  void chaseArrives();
};

}  // namespace scripts
