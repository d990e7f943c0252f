#pragma once
// The dining room (scene 29, "Scene_DiningRoom") in its three states, chosen as the
// player comes in by Vero_Dead and Escaped_From_vero:
// - the first visit: the aunt greets the player in a cut-scene moved on by clicks, the
//   tea, the dizziness (two copies of a screenshot of the room that swell and sway on
//   the layer "Scene3") and the collapse, which leads to the bedroom (scene 51 with the
//   tutorial, 28 without);
// - the return visit: the aunt lies lifeless; a click on her starts the ambulance call
//   and then the chase (SceneEvents_29Chase.cpp);
// - afterwards, the room without the aunt.
// No exit of this room takes the loading road: every scene change is a direct switch.

#include <memory>

#include "game/rooms/RoomScript.h"
#include "platform/display/BitmapData.h"

namespace com::quentyl::graphics {
class BitmapWrapper;
}

namespace scripts {

class SceneEvents_29 : public RoomScript {
  RT_OBJECT(SceneEvents_29)
 public:
  using ImagePtr = std::shared_ptr<com::quentyl::graphics::BitmapWrapper>;

  void init() override;
  kit::RoomTables tables() const override;
  // The return visit's chase: its chains and what its handlers use
  // (SceneEvents_29Chase.cpp).
  static kit::RoomTables chaseTables();
  void _customEvent_DiningIntro();
  void _customEvent_CandleHolderUsed();
  void _customEvent_Dizzyness();

  platform::BitmapDataPtr _Image;  // the screenshot of the room under the overlay
  ImagePtr _ImageInstance;         // the overlay in front on "Scene3"
  ImagePtr _ImageInstance2;        // the overlay at the back of "Scene3"
  ActorPtr _Aunt;
  double _DiningScene = 0;  // the chase state (0 outside the chase)
  double _Timer = 0;        // the chase clock, in seconds
  ActorPtr _Phone;
  bool _GameOver = false;
  double _IntroCutsceneDialog = 0;  // the first visit's step
  double _XGrowthFactor = 0;
  double _YGrowthFactor = 0;
  bool _Debug = false;
  double _ScreenResX = 0;
  double _ScreenResY = 0;
  double _XGrowthPercentage = 0;  // the overlay's rest scale, in percent
  double _YGrowthPercentage = 0;
  ActorPtr _PhoneText;
  ActorPtr _aunt2;  // the frightened aunt

  // ---- The first visit (SceneEvents_29.cpp) ----
  void layOverlay();
  void settleOverlay();
  void settleBothOverlays();
  void collapse();

  // ---- The return visit and the chase (SceneEvents_29Chase.cpp) ----
  void auntBody();
  void dropPhone();
  void takeCandleHolder();
  void candleHolderOnAuntAt1();
  void candleHolderOnAuntAt2();
  void candleHolderOnAuntAt3();
  void door();
  void countFirstApproachDeath();
  void countSecondApproachDeath();
  void doorKillSound();
  void frightSettles();
  void frightTurnsAway();

 private:
  void placeForReturnVisit();
  void growImage(const ImagePtr& image, double percent, double seconds);
  void candleHolderOnAunt(double state);
  void tickChaseClock();
  void tickEverySecond();
  void countDeath(int32_t cause, double hint);
};

}  // namespace scripts
