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
// The script's files: SceneEvents_42.cpp (state and start), ...Ambience.cpp,
// ...Menu.cpp (menu flow, prompts, options, credits), ...NewGame.cpp and
// ...StartValues.cpp, ...Slots.cpp (load prompt, deleting, saving, restoring),
// ...Overlay.cpp (texts).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Actor;
}
}  // namespace com::quentyl

namespace scripts {

class SceneEvents_42 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_42)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  ActorPtr _Clouds;
  ActorPtr _House;
  ActorPtr _Tree;
  ActorPtr _Lights;
  ActorPtr _WindowGhost;
  ActorPtr _Trees;
  bool _SavedGameAvailable = false;
  bool _Pressed = false;
  double _RandomNumber = 0;
  ActorPtr _NewGameButton;
  ActorPtr _ContinueButton;
  bool _NewGameButtonPressed = false;
  bool _LoadPromptOpen = false;
  bool _TutPromptOpen = false;
  bool _ConfPromptOpen = false;
  bool _SettingsMenuOpen = false;
  ActorPtr _SettingsButton;
  ActorPtr _QuitButton;
  double _TileRow = 0;
  double _TileColumn = 0;
  ActorPtr _HouseFence;
  ActorPtr _HouseLight1;
  ActorPtr _HouseLight2;
  ActorPtr _HouseLight3;
  bool _CanClick = false;
  bool _DeleteConfPromptOpen = false;
  bool _LoadConfPromptOpen = false;
  double _SelectedSaveSlot = 5;
  ActorPtr _Cursor;
  rt::StringMapPtr _SceneNames;
  std::string _SSlot0Scene = "null";
  std::string _SSlot0Date = "null";
  std::string _SSlot0PlayTime = "null";
  double _SSlot0Deaths = 0;
  std::string _SSlot01Scene;
  std::string _SSlot01Date;
  std::string _SSlot01PlayTime;
  double _SSlot01Deaths = 0;
  std::string _SSlot02Scene;
  std::string _SSlot02Date;
  std::string _SSlot02PlayTime;
  double _SSlot02Deaths = 0;
  std::string _SSlot03Scene;
  std::string _SSlot03Date;
  std::string _SSlot03PlayTime;
  double _SSlot03Deaths = 0;
  rt::Value _TESTShader;
  bool _ZoomFollowEnabled = false;
  double _ZoomFrames = 0;
  double _ZoomTransitionOffsetX = 0;
  double _ZoomFactor = 1.0;
  rt::Value _ImageInstance;
  ActorPtr _CameraActor;
  bool _IsZooming = false;
  bool _CreditsMenuOpen = false;
  ActorPtr _testskull;

  void init() override;
  void forwardMessage(const std::string&) override {}

  // Menu flow, prompts, options and credits (SceneEvents_42Menu.cpp).
  void _customEvent_NewGamePressed();
  void _customEvent_ContinuePressed();
  void _customEvent_SettingsPressed();
  void _customEvent_QuitPressed();
  void _customEvent_CreditsPressed();
  void _customEvent_YesPressed();
  void _customEvent_NoPressed();
  void _customEvent_Close();
  void _customEvent_PathBoxPressed();
  void _customEvent_BGMBoxPressed();
  void _customEvent_SFXBoxPressed();
  void _customEvent_IncreaseBrightness();
  void _customEvent_DecreaseBrightness();
  void _customEvent_OpenSettings();
  void _customEvent_CloseSettings();
  void _customEvent_OpenCredits();
  void _customEvent_CloseCredits();
  void _customEvent_OpenTutorialPrompt();
  void _customEvent_CloseTutorialPrompt();
  void _customEvent_OpenConfPrompt();
  void _customEvent_CloseConfPrompt();
  // The load prompt and its confirmations (SceneEvents_42Slots.cpp).
  void _customEvent_OpenLoadPrompt();
  void _customEvent_CloseLoadPrompt();
  void _customEvent_OpenLoadConfPrompt();
  void _customEvent_CloseLoadConfPrompt();
  void _customEvent_OpenDelConfPrompt();
  void _customEvent_CloseDelConfPrompt();
  void _customEvent_BackToMain();
  void _customEvent_HideMain();
  void _customEvent_QuitGame();
  // New game (SceneEvents_42NewGame.cpp).
  void _customEvent_StartNewGame();
  void _customEvent_ResetVars();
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
  void _customEvent_ShowSkull();

  // The actor types the title names.
  static constexpr int32_t NEW_GAME_BUTTON = 77, CONTINUE_BUTTON = 42, SETTINGS_BUTTON = 769, QUIT_BUTTON = 771,
                           CREDITS_BUTTON = 1139, YES_BUTTON = 433, NO_BUTTON = 435, CLOSE_BUTTON = 777,
                           OPTION_BOX = 775, BRIGHTNESS_UP = 779, BRIGHTNESS_DOWN = 781, SLOT_BOX = 773,
                           DELETE_BUTTON = 937;
  static constexpr int32_t MENU_CLICK_SOUND = 768, MENU_CLICK_CHANNEL = 16;
  static constexpr int32_t INTRO_LOADING_SCENE = 111, FIRST_INTRO_SCENE = 43;

 private:
  // Start (SceneEvents_42.cpp).
  void createScenery();
  void playOpeningSound();
  void restoreSavedGame();
  void riseHouse();
  void watchArrival();
  void arrived();
  void skipIntro();
  void buildMenuFadingIn();
  void buildMenuAtOnce();
  ActorPtr createMenuButton(const char* field, ActorPtr& member, int32_t type, double x, double y);
  void followCamera();
  // Ambience (SceneEvents_42Ambience.cpp).
  void ambience();
  void flicker(int step);
  void spawnCreature(int chance);
  // Menu (SceneEvents_42Menu.cpp).
  bool mainMenuShown() const;
  void menuClick();
  void setFlag(const char* field, bool& flag, bool value);
  void clearPanelArea();
  void drawPanel(int top, int bottom, int left, int right);
  void openPrompt(const char* field, bool& flag, double buttonsY, int bottom);
  void closePrompt(const char* field, bool& flag);
  ActorPtr createOnMenu(int32_t type, double x, double y, const char* layer);
  void toggleOption(const char* attribute);
  void changeBrightness(double step);
  // New game (SceneEvents_42NewGame.cpp, SceneEvents_42StartValues.cpp).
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
  void backKey(bool pressed, bool released);
  // Texts (SceneEvents_42Overlay.cpp).
  void drawOverlay(com::quentyl::graphics::G& g);
  void drawFooter(com::quentyl::graphics::G& g);
};

}  // namespace scripts
