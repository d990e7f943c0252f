#pragma once
// The utility room behind the hall closet (scene 47, "Scene_Closet"): the washing
// machine that the shovel levers off the trapdoor in a click-driven cut-scene, the
// trapdoor's six-digit code lock and its close-up, the way down to the basement, three
// pickups and the way back to the hall.
//
// The lock's digits live in LockPuzzleList (element N - 1 holds digit N), so they
// survive leaving the room and the save slots. The trapdoor's state is derived from that
// list on entry: BasementDoor_Open is true exactly when the list holds the combination,
// so a restored game keeps its trapdoor open and a new game (which zeroes the list)
// finds it locked.

#include <array>
#include <string>

#include "game/ids/Scenes.h"
#include "game/rooms/RoomScript.h"
#include "game/rooms/UtilityRoom/Ids.h"

namespace com::quentyl::graphics {
class G;
}

namespace scripts {

class SceneEvents_47 : public RoomScript {
  RT_OBJECT(SceneEvents_47)
 public:
  // The lock's combination, digit 1 (leftmost) first: the one journal page 05 gives.
  static constexpr std::array<int, 6> COMBINATION = {2, 9, 0, 2, 0, 0};
  // Actor group of the close-up's actors.
  static constexpr int32_t CLOSE_UP_GROUP = utility_room::CLOSE_UP_GROUP;
  static constexpr int32_t DIGIT_FONT = utility_room::DIGIT_FONT;

  bool _LockPuzzleOpen = false;
  double _PuzzleDigit1 = 0;
  double _PuzzleDigit2 = 0;
  double _PuzzleDigit3 = 0;
  double _PuzzleDigit4 = 0;
  double _PuzzleDigit5 = 0;
  double _PuzzleDigit6 = 0;
  std::string _SceneData = sceneName(kSceneUtilityRoom);
  bool _ExamineWashingMachine = false;

  void init() override;
  kit::RoomTables tables() const override;

  void _customEvent_MoveWashingMachine();
  void _customEvent_OpenPuzzle();
  void _customEvent_Close();
  void _customEvent_IncreaseDigit1() { changeDigit(1, +1); }
  void _customEvent_IncreaseDigit2() { changeDigit(2, +1); }
  void _customEvent_IncreaseDigit3() { changeDigit(3, +1); }
  void _customEvent_IncreaseDigit4() { changeDigit(4, +1); }
  void _customEvent_IncreaseDigit5() { changeDigit(5, +1); }
  void _customEvent_IncreaseDigit6() { changeDigit(6, +1); }
  void _customEvent_DecreaseDigit1() { changeDigit(1, -1); }
  void _customEvent_DecreaseDigit2() { changeDigit(2, -1); }
  void _customEvent_DecreaseDigit3() { changeDigit(3, -1); }
  void _customEvent_DecreaseDigit4() { changeDigit(4, -1); }
  void _customEvent_DecreaseDigit5() { changeDigit(5, -1); }
  void _customEvent_DecreaseDigit6() { changeDigit(6, -1); }
  void _customEvent_EvalSolution();

  // Digit n (1 to 6).
  double& digit(int n);

  // The handlers that do more than a row.
  void washingMachine();
  void leverTheMachine();
  void startTurning();
  void tipOver();
  void trapdoor();
  void lockedTrapdoor();
  void goDown();
  void takePaint();
  void takeDrainCleaner();
  void takeBroom();

 private:
  void changeDigit(int n, int step);
  void restoreDigits();
  void deriveTrapdoor();
  void drawDigits(com::quentyl::graphics::G& g);
  // A listener of the region's mouse state that runs the handler on a release over it
  // when the hotspot gate passes.
  void onRelease(int32_t region, void (SceneEvents_47::*handler)());
};

}  // namespace scripts
