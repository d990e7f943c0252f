#pragma once
// The title screen (scene 42 "Title_Screen01"). Its start builds the scenery, restores
// the save store to learn whether a saved game exists, lets the house rise and then
// builds the main menu (at once when the player clicks); the ambience keeps the
// house's windows and the trees alive. The menu opens tile-framed prompts and panels:
// the new-game confirmation, the tutorial offer, the settings (music, effects,
// brightness), the credits, and the load prompt with its load and delete
// confirmations. A new game gives the story its start values and zooms toward the
// house before the first intro slide; a restored slot goes through the loading scene
// 111 into its room. All the title's texts are drawn by two drawing listeners.
//
// The script's files, one concern each:
//   SceneEvents_42.cpp            the start: scenery, opening sound, the house's rise or
//                                 its skip, the main menu built
//   SceneEvents_42Ambience.cpp    the lit windows, the figure and the creatures
//   SceneEvents_42Menu.cpp        the main-menu guard, hiding and showing the menu, the
//                                 yes and no answers, the close button, the back key
//   SceneEvents_42Panels.cpp      panels framed with tiles: prompts, settings, credits
//   SceneEvents_42Options.cpp     music, effects and brightness, saved at each change
//   SceneEvents_42NewGame.cpp     the new game: start values, zoom, skull
//   SceneEvents_42Slots.cpp       the load prompt, slot texts, deleting, saving,
//                                 restoring a slot
//   SceneEvents_42Overlay.cpp     the texts of the open panels and the footer
//   SceneEvents_42Data.{h,cpp}    the title's tables
//   SceneEvents_42Names.cpp       the attributes and events by name

#include <cstdint>
#include <memory>
#include <string>
#include "game/ids/Sounds.h"

#include "engine/behavior/SceneScript.h"
#include "game/ids/Scenes.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl {
namespace behavior {
class TimedTask;
}
namespace graphics {
class G;
}
namespace models {
class Actor;
}
}  // namespace com::quentyl

namespace scripts {

namespace title {
struct Prompt;
struct Frame;
struct MenuButton;
}  // namespace title

class SceneEvents_42 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_42)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  // ---- The start and the ambience ----
  ActorPtr _Clouds;
  ActorPtr _House;  // its height tells when the house has arrived
  ActorPtr _Tree;
  ActorPtr _Trees;
  ActorPtr _HouseFence;
  ActorPtr _HouseLight1;
  ActorPtr _HouseLight2;
  ActorPtr _HouseLight3;  // the window that flickers
  ActorPtr _WindowGhost;
  ActorPtr _CameraActor;             // followed by the camera while the new game zooms
  bool _SavedGameAvailable = false;  // decides whether Continue is made
  bool _Pressed = false;             // the intro is over: the menu has been built
  bool _CanClick = false;            // a click may skip the intro
  double _RandomNumber = 0;          // the ambience's last draw

  // ---- The main menu, its panels and prompts ----
  ActorPtr _NewGameButton;
  ActorPtr _ContinueButton;
  ActorPtr _SettingsButton;
  ActorPtr _QuitButton;
  // The seven open flags; the main menu answers only while all are false.
  bool _LoadPromptOpen = false;
  bool _TutPromptOpen = false;
  bool _ConfPromptOpen = false;
  bool _DeleteConfPromptOpen = false;
  bool _LoadConfPromptOpen = false;
  bool _SettingsMenuOpen = false;
  bool _CreditsMenuOpen = false;
  double _TileRow = 0, _TileColumn = 0;  // counters of the frame drawing
  double _SelectedSaveSlot = 5;          // the slot chosen in the load prompt; 5 is none

  // ---- The slot texts of the load prompt ----
  rt::StringMapPtr _SceneNames;  // scene name to the room name shown
  std::string _SSlot0Scene = "null";
  std::string _SSlot0Date = "null";
  std::string _SSlot0PlayTime = "null";
  double _SSlot0Deaths = 0;
  std::string _SSlot01Scene, _SSlot01Date, _SSlot01PlayTime;
  double _SSlot01Deaths = 0;
  std::string _SSlot02Scene, _SSlot02Date, _SSlot02PlayTime;
  double _SSlot02Deaths = 0;
  std::string _SSlot03Scene, _SSlot03Date, _SSlot03PlayTime;
  double _SSlot03Deaths = 0;

  // ---- The new game's start sequence ----
  bool _IsZooming = false;
  bool _ZoomFollowEnabled = false;
  double _ZoomFactor = 1.0;
  ActorPtr _testskull;

  // ---- Declared by the game; no logic reads or writes them ----
  ActorPtr _Lights;
  bool _NewGameButtonPressed = false;
  ActorPtr _Cursor;
  rt::Value _TESTShader;
  double _ZoomFrames = 0;
  double _ZoomTransitionOffsetX = 0;
  rt::Value _ImageInstance;

  void init() override;
  void forwardMessage(const std::string&) override {}

  // The main menu and the answers (SceneEvents_42Menu.cpp).
  void _customEvent_SettingsPressed();
  void _customEvent_CreditsPressed();
  void _customEvent_QuitPressed();
  void _customEvent_QuitGame();
  void _customEvent_HideMain();
  void _customEvent_BackToMain();
  void _customEvent_YesPressed();
  void _customEvent_NoPressed();
  void _customEvent_Close();
  // Panels and prompts (SceneEvents_42Panels.cpp).
  void _customEvent_OpenSettings();
  void _customEvent_CloseSettings();
  void _customEvent_OpenCredits();
  void _customEvent_CloseCredits();
  void _customEvent_OpenTutorialPrompt();
  void _customEvent_CloseTutorialPrompt();
  void _customEvent_OpenConfPrompt();
  void _customEvent_CloseConfPrompt();
  void _customEvent_OpenLoadConfPrompt();
  void _customEvent_CloseLoadConfPrompt();
  void _customEvent_OpenDelConfPrompt();
  void _customEvent_CloseDelConfPrompt();
  // Options (SceneEvents_42Options.cpp).
  void _customEvent_PathBoxPressed();
  void _customEvent_BGMBoxPressed();
  void _customEvent_SFXBoxPressed();
  void _customEvent_IncreaseBrightness();
  void _customEvent_DecreaseBrightness();
  // New game (SceneEvents_42NewGame.cpp).
  void _customEvent_NewGamePressed();
  void _customEvent_StartNewGame();
  void _customEvent_ResetVars();
  void _customEvent_ShowSkull();
  // Save slots (SceneEvents_42Slots.cpp).
  void _customEvent_ContinuePressed();
  void _customEvent_OpenLoadPrompt();
  void _customEvent_CloseLoadPrompt();
  void _customEvent_LoadSlot1Pressed();
  void _customEvent_LoadSlot2Pressed();
  void _customEvent_LoadSlot3Pressed();
  void _customEvent_LoadSlot0();
  void _customEvent_LoadSlot1();
  void _customEvent_LoadSlot2();
  void _customEvent_LoadSlot3();
  void _customEvent_DeleteSlot1Pressed();
  void _customEvent_DeleteSlot2Pressed();
  void _customEvent_DeleteSlot3Pressed();
  void _customEvent_DeleteSaveSlot();
  void _customEvent_CalcSaveSlotsText();
  void _customEvent_SaveGame();

  // The actor types the title names.
  static constexpr int32_t NEW_GAME_BUTTON = 77, CONTINUE_BUTTON = 42, SETTINGS_BUTTON = 769, QUIT_BUTTON = 771,
                           CREDITS_BUTTON = 1139, YES_BUTTON = 433, NO_BUTTON = 435, CLOSE_BUTTON = 777,
                           OPTION_BOX = 775, BRIGHTNESS_UP = 779, BRIGHTNESS_DOWN = 781, SLOT_BOX = 773,
                           DELETE_BUTTON = 937, SKULL_TYPE = 1196, CREATURE_TYPE = 1201;
  static constexpr int32_t MENU_CLICK_SOUND = sound::MenuClick, MENU_CLICK_CHANNEL = 16;
  // The opening sound while the house rises, and the sound of its arrival (or of the skip).
  static constexpr int32_t OPENING_SOUND = 1071, ARRIVAL_SOUND = 1072;
  static constexpr int32_t INTRO_LOADING_SCENE = kSceneIntroLoading, FIRST_INTRO_SCENE = kSceneIntroSlide1;

 private:
  // The start (SceneEvents_42.cpp).
  void createScenery();
  void playOpeningSound();
  void restoreSavedGame();
  void riseHouse();
  void watchArrival();
  void arrived();
  void skipIntro();
  void buildMenu(bool fadingIn);
  void followCamera();
  // The ambience (SceneEvents_42Ambience.cpp).
  void ambience();
  void flicker(int step);
  void spawnCreature(int chance);
  // The menu (SceneEvents_42Menu.cpp).
  bool menuAnswers() const;
  void menuClick();
  void backKey(bool pressed, bool released);
  // Panels (SceneEvents_42Panels.cpp).
  void openPrompt(const title::Prompt& prompt);
  void closePrompt(const title::Prompt& prompt);
  void setFlag(const char* field, bool& flag, bool value);
  void clearPanelArea();
  void drawFrame(const title::Frame& frame);
  ActorPtr createOnMenu(int32_t type, double x, double y, const char* layer);
  // Options (SceneEvents_42Options.cpp).
  void toggleOption(const char* attribute);
  void changeBrightness(double step);
  // New game (SceneEvents_42NewGame.cpp).
  void giveStartValues(bool newGame);
  void beginStartSequence();
  void bob(int move);
  void zoomStep(com::quentyl::behavior::TimedTask& task);
  void skullStep(int step);
  // Slots (SceneEvents_42Slots.cpp).
  void selectSlot(int slot);
  void chooseSlotToDelete(int slot);
  void slotTexts(int slot);
  void loadSlot(int slot);
  void restoreSlot(int slot);
  // Texts (SceneEvents_42Overlay.cpp).
  void drawOverlay(com::quentyl::graphics::G& g);
  void drawFooter(com::quentyl::graphics::G& g);
};

}  // namespace scripts
