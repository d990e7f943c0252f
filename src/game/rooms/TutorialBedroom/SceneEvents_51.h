#pragma once
// The bedroom of the tutorial (scene 51, "Scene_Bedroom_Tutorial"), where the player
// wakes after the first dining-room visit. One script holds three parts:
// - the room (SceneEvents_51.cpp): the wake-up and journal monologues moved on by
//   clicks, whose closing steps start the tutorial's stages; seven hotspots with the
//   folder, the cutter and the lotion to pick up, the drawer a letter opener opens, and
//   the door, shut until the tutorial is over;
// - the tutorial's stages (SceneEvents_51Tutorial.cpp, tables in SceneEvents_51Data.cpp):
//   a panel of four lines per stage, closed with its yes button, pointing hands that
//   show the gesture to make, the "show paths" question, and the item events the
//   stages wait for;
// - the overlay (SceneEvents_51Overlay.cpp): the shade, the panel's lines and the
//   button's caption, faded in and out frame by frame from the fields the stages write.

#include <functional>
#include <memory>
#include <string>

#include "game/rooms/RoomScript.h"

namespace com::quentyl::models {
class Font;
}
namespace com::quentyl::graphics {
class G;
}

namespace scripts {

class SceneEvents_51 : public RoomScript {
  RT_OBJECT(SceneEvents_51)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StepTutorial();
  void _customEvent_YesPressed();
  void _customEvent_TutNoPressed();
  void _customEvent_OpenJournal();
  void _customEvent_ItemExamined();
  void _customEvent_ItemsCombined();
  void _customEvent_Paused();
  void _customEvent_Unpaused();

  double _DialogTimer = 0;
  double _TutorialTimer = 0;
  double _TutorialPhase = 0;  // the stage: 0 none yet, 1 to 10, 11 the last panel
  bool _TutorialTextFadeIn = false;
  bool _TutorialShadeFadeIn = false;
  ActorPtr _TutorialHand;
  std::string _TutorialText1;
  std::string _TutorialText2;
  std::string _TutorialText3;
  double _TutorialShadowOpacity = 0;  // percent, 0 to 50
  double _TutorialTextOpacity = 0;    // percent, 0 to 100
  double _ClickX = 0;
  double _ClickY = 0;
  bool _ContinueClickable = false;  // the open panel's yes button answers
  std::string _TutorialText4;
  bool _LotionPickedUp = false;
  bool _CutterPickedUp = false;
  ActorPtr _FootstepsActor;
  ActorPtr _TutorialHand2;
  std::shared_ptr<com::quentyl::models::Font> _DialogsTextFont;

  // ---- The room's hotspots and monologue steps ----
  void door();
  void fileFolder();
  void bed();
  void chestOfDrawers();
  void drawer();
  void startRoomMusic();

  // ---- The overlay ----
  void drawTutorialOverlay(com::quentyl::graphics::G& g);

  // ---- The stages' timed steps (SceneEvents_51Tutorial.cpp) ----
  // The stage's hand shows its gestures, for as long as the stage lasts.
  void demonstrate(int32_t demonstration, size_t gesture);
  void tap(double stage);
  void enableHand(const char* field);
  // The rows of the stages' timelines.
  void enableFirstHand();
  void pressFirstHand();
  void placeSecondStageHand();
  template <int32_t Stage>
  void keepTapping();
  template <int32_t Stage>
  void tapOnce();
  template <int32_t Demonstration>
  void startDemonstration();
  template <int32_t Demonstration>
  void enableDemonstrationHand();
  void letPanelClose();
  void recycleFootsteps();
  void replaceClickProbe();
  // The stages' timelines, for the room's tables.
  static kit::RoomTables tutorialTables();

 private:
  void openPanel(int32_t stage);
  ActorPtr popIn(int32_t type, double x, double y);
  void newHand(double x, double y, const char* field);
  void every(double ms, std::function<void(SceneEvents_51&)> body);
  void putAwayPanel(bool withNoButtons);
  void answerShowPaths(bool showPaths);
  void moveTutorialActorsTo(const char* layer);
  void setPhaseAndGiveBack(double stage);
};

}  // namespace scripts
