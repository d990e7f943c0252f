/*
 * Starts the title screen: it creates the scenery and a camera actor, plays the title music,
 * checks the save store, lets the house rise and, when the house arrives, fades in the menu layer
 * and its buttons. A click after the first second skips the rise, jumps the pieces near their end
 * places and builds the menu at once. _Pressed is shared by both paths, so only the first of
 * arrival or skip builds the menu; _SavedGameAvailable, set by the save callback, decides whether
 * a continue button is built. Step, timed and drawing listeners loop the clouds, run the ambience,
 * draw the texts and follow the camera.
 */
#include "game/scenes/SceneEvents_42.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SoundOptions.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Convert.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;
using com::quentyl::behavior::TimedTask;

namespace {

// Linear easing, used for every move and fade in this file.
const rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }

// Scene name (as Current_Scene holds it) to the room name the load prompt shows.
constexpr const char* SCENE_NAMES[][2] = {
    {"Scene_Hall01", "Hall"},
    {"Scene_Livingroom1", "Living Room"},
    {"Scene_Corridor2", "1F West Corridor"},
    {"Scene_Hall02", "Front Door"},
    {"Scene_Corridor3", "1F East Corridor"},
    {"Scene_Corridor1", "Stairs"},
    {"Scene_Bedroom", "Master Bedroom"},
    {"Scene_DiningRoom", "Dining Room"},
    {"Scene_Hall01_Intro", "Hall"},
    {"Scene_KidRoom", "Bedroom2"},
    {"Scene_Livingroom2", "Livingroom"},
    {"Scene_Studio", "Study Room"},
    {"Scene_ClosetDoor", "Utility Room"},
    {"Scene_UnderBed", "UnderBed"},
    {"Scene_Closet", "Utility Room"},
    {"Scene_DiningRoom02", "Dining Room"},
    {"Scene_Hall01_Death01", "Hall"},
};

// The scenery: where each piece is created, on which layer, and where the house's
// rise (or the skip) brings it.
struct Scenery {
  // Name under which kit::assign records the created actor; member is where it is stored.
  const char* field;
  ActorPtr SceneEvents_42::*member;
  int32_t type;
  double x, y;
  const char* layer;
};
// riseHouse moves the house to exactly y 25, so watchArrival's y <= 25 test fires when the rise
// ends; from its start at y 270 the house climbs 245 over the move's 7.5.
constexpr double HOUSE_ARRIVED_Y = 25;

// The main menu's buttons: created on "Menu1" at (x, y); when built fading in, each
// fades to full after its delay.
struct MenuButton {
  const char* field;  // none for the credits button
  SceneEvents_42::ActorPtr SceneEvents_42::*member;
  int32_t type;
  double x, y;
  // Wait before the fade starts in buildMenuFadingIn; buildMenuAtOnce ignores it.
  double fadeDelayMs;
};
// With these delays new game appears first (100 ms), then settings, continue and credits (200 ms),
// then quit (300 ms).
constexpr MenuButton NEW_GAME{"_NewGameButton", &SceneEvents_42::_NewGameButton, SceneEvents_42::NEW_GAME_BUTTON, 75, 120, 100};
constexpr MenuButton SETTINGS{"_SettingsButton", &SceneEvents_42::_SettingsButton, SceneEvents_42::SETTINGS_BUTTON, 423, 212, 200};
constexpr MenuButton QUIT{"_QuitButton", &SceneEvents_42::_QuitButton, SceneEvents_42::QUIT_BUTTON, 75, 210, 300};
constexpr MenuButton CONTINUE{"_ContinueButton", &SceneEvents_42::_ContinueButton, SceneEvents_42::CONTINUE_BUTTON, 75, 165, 200};
// No field or member: the credits button is found again later by its actor type.
constexpr MenuButton CREDITS{nullptr, nullptr, SceneEvents_42::CREDITS_BUTTON, 374, 213, 200};

}  // namespace

void SceneEvents_42::init() {
  // Camera actor for followCamera, created recycled at (10, 10) in front.
  kit::assign(*this, "_CameraActor", _CameraActor,
              Script::createRecycledActor(kit::actorType(960), 10, 10, Script::FRONT));
  // Clicks count only one second after the start, so an earlier click cannot skip the rise.
  kit::later(1000, [this] { kit::assign(*this, "_CanClick", _CanClick, true); });
  // The menu layer is hidden at once (alpha 0 over 0); arrived later fades it to 1 over 1.0, and
  // skipIntro sets it to 1 at once.
  Script::fadeTileLayerTo(1, "Menu1", 0, 0);
  createScenery();
  playOpeningSound();
  // The save check runs 50 ms in; its callback sets _SavedGameAvailable, which both menu builders
  // read at the moment they build.
  kit::later(50, [this] { restoreSavedGame(); });
  kit::later(300, [this] {
    // The clouds start drifting left at 2; watchArrival wraps them round.
    if (_Clouds) _Clouds->setXVelocity(-2);
  });
  // The rise starts 1.5 s in; if a skip has already happened by then, riseHouse returns without
  // moving anything.
  kit::later(1500, [this] { riseHouse(); });
  // Scene-name lookup for the load prompt, filled from SCENE_NAMES; several scenes share one room
  // name, such as the three that show "Hall".
  kit::assign(*this, "_SceneNames", _SceneNames, rt::makeStringMap());
  for (const auto& row : SCENE_NAMES) _SceneNames->set(row[0], rt::Value(row[1]));
  // ambience runs every 5 s while the behaviour is enabled.
  kit::everyWhileEnabled(*this, 5000, [this](TimedTask&) { ambience(); });
  // Checked every step: the house's arrival and the clouds' wrap.
  kit::everyStepWhileEnabled(*this, [this] { watchArrival(); });
  // A release skips the rise only once clicking is allowed, before arrival or an earlier skip has
  // set _Pressed, outside a scene transition, and with the house present at x above 50.
  addMouseReleasedListener(rt::fn([this] {
    if (kit::isEnabled(*this) && !_Pressed && !Script::isTransitioning() && _CanClick && _House &&
        _House->getX() > 50)
      skipIntro();
  }));
  // The Pause key reaches backKey only while the behaviour is enabled.
  addKeyStateListener("Pause", rt::fn([this](bool pressed, bool released) {
    if (kit::isEnabled(*this)) backKey(pressed, released);
  }));
  // Three drawing listeners; the third draws nothing and only uses the per-frame call to keep the
  // camera on its actor.
  kit::drawWhileEnabled(*this, [this](com::quentyl::graphics::G& g) { drawOverlay(g); });
  kit::drawWhileEnabled(*this, [this](com::quentyl::graphics::G& g) { drawFooter(g); });
  kit::drawWhileEnabled(*this, [this](com::quentyl::graphics::G&) { followCamera(); });
}

void SceneEvents_42::createScenery() {
  static constexpr Scenery pieces[] = {
      {"_Clouds", &SceneEvents_42::_Clouds, 335, 400, 40, "Clouds"},
      {"_House", &SceneEvents_42::_House, 331, 138, 270, "House"},
      {"_Tree", &SceneEvents_42::_Tree, 333, 0, 330, "Tree"},
      {"_HouseLight1", &SceneEvents_42::_HouseLight1, 944, 224, 171, "Lights"},
      {"_HouseLight2", &SceneEvents_42::_HouseLight2, 946, 331, 80, "Lights"},
      {"_HouseLight3", &SceneEvents_42::_HouseLight3, 948, 334, 155, "Lights"},
      {"_WindowGhost", &SceneEvents_42::_WindowGhost, 368, 334, 155, "Lights"},
      {"_Trees", &SceneEvents_42::_Trees, 417, 0, 150, "Trees"},
      {"_HouseFence", &SceneEvents_42::_HouseFence, 950, 197, 363, "Lights"},
  };
  // Each piece is created on its own layer, then stored and announced under its field; if creation
  // yields no actor, the rest of the set-up for that piece is skipped.
  for (const auto& p : pieces) {
    kit::assign(*this, p.field, this->*p.member, kit::createOnLayer(p.type, p.x, p.y, p.layer));
    const ActorPtr& made = this->*p.member;
    if (!made) continue;
    // Lights-layer pieces start fully transparent, except the fence (type 950), which shares the
    // layer but stays visible.
    if (p.layer == std::string("Lights") && p.type != 950) made->setAlpha(0);
  }
  // The engine does not update actors off the screen, and the house, the trees and the
  // fence start below it while the clouds leave it to the left and come back from the
  // right: the pieces that move are always simulated, so that they move all the way.
  for (const ActorPtr& moving : {_Clouds, _House, _Tree, _Trees, _HouseFence})
    if (moving) moving->makeAlwaysSimulate();
  // The fence is put above the other pieces.
  if (_HouseFence) _HouseFence->moveToTop();
}

void SceneEvents_42::playOpeningSound() {
  // When BackgroundMusic already reads "TitleScreen", the running music is kept instead of being
  // started again.
  if (kit::attributeText("BackgroundMusic") == "TitleScreen") return;
  // Channel 1 is cleared for the loop that starts with the menu; the opening sound goes on channel
  // 3, the channel skipIntro fades out.
  Script::stopSoundOnChannel(1);
  kit::playOnChannel(1071, 3);
  kit::setAttribute("BackgroundMusic", "TitleScreen");
  // The music volume is raised to full only when the BGM option is on.
  if (kit::attributeIsTrue("OPT_BGMEnabled")) kit::setMusicVolume(1.0);
}

void SceneEvents_42::restoreSavedGame() {
  Script::loadGame("mySave", rt::fn([this](bool success) {
    // A failed load, or a save whose Current_Scene is the text "null", leaves no game to continue.
    if (!success || kit::attributeText("Current_Scene") == "null") return;
    kit::assign(*this, "_SavedGameAvailable", _SavedGameAvailable, true);
    kit::setAttribute("Cutscene", false);
  }));
}

void SceneEvents_42::riseHouse() {
  // A skip between 1 s and 1.5 s has already placed the pieces, so the rise must not move them
  // again.
  if (_Pressed) return;
  // These targets match skipIntro's, so both paths end with the same layout.
  for (auto [actor, x, y] : {std::tuple{_House, 138.0, 25.0}, {_Tree, 0.0, -49.0}, {_Trees, 0.0, 89.0},
                             {_HouseFence, 197.0, 118.0}})
    if (actor) actor->moveTo(x, y, 7.5, linear());
}

void SceneEvents_42::watchArrival() {
  // arrived sets _Pressed, so this test fires only once.
  if (_House && _House->getY() <= HOUSE_ARRIVED_Y && !_Pressed) arrived();
  // Clouds past x -500 come back in at x 480 at a random height and speed: randomInt(-20, -10)
  // giving, say, -15 sets a velocity of -1.5.
  if (_Clouds && _Clouds->getX() <= -500) {
    _Clouds->setX(480);
    _Clouds->setY(Script::randomInt(18, 86));
    _Clouds->setXVelocity(Script::randomInt(-20, -10) / 10.0);
  }
}

void SceneEvents_42::arrived() {
  // Setting _Pressed blocks a later skip and any repeated arrival.
  kit::assign(*this, "_Pressed", _Pressed, true);
  kit::playOnChannel(1072, 2);
  // Timeline from arrival: at 300 ms the menu layer starts its 1.0 fade, at 1000 ms the channel 1
  // loop starts, and at 1300 ms the buttons are built, each then fading in 100 to 300 ms later.
  kit::later(300, [this] {
    kit::later(700, [] { kit::loopOnChannel(118, 1); });
    Script::fadeTileLayerTo(1, "Menu1", 1.0, 1.0);
    kit::later(1000, [this] { buildMenuFadingIn(); });
  });
}

void SceneEvents_42::skipIntro() {
  kit::assign(*this, "_Pressed", _Pressed, true);
  kit::assign(*this, "_CanClick", _CanClick, false);
  // Per piece: the y to jump to, then the rise's target x and y; the last value is never read.
  const std::tuple<ActorPtr, double, double, double, double> moves[] = {
      {_House, 50, 138, 25, 0}, {_Tree, 5, 0, -49, 0}, {_Trees, 90, 0, 89, 0}, {_HouseFence, 143, 197, 118, 0}};
  // Every piece jumps before any starts its 1.0 move to the rise's target, e.g. the house from y
  // 50 to y 25; watchArrival then sees y <= 25, but _Pressed keeps arrived from running.
  for (auto& [actor, startY, x, y, unused] : moves) {
    if (!actor) continue;
    actor->setYVelocity(0);
    actor->setY(startY);
  }
  for (auto& [actor, startY, x, y, unused] : moves)
    if (actor) actor->moveTo(x, y, 1.0, linear());
  // The opening sound on channel 3 fades out over 4.0, while the arrival sound and, 1 s later, the
  // channel 1 loop follow as they do in arrived.
  Script::fadeOutSoundOnChannel(3, 4.0);
  kit::playOnChannel(1072, 2);
  kit::later(1000, [] { kit::loopOnChannel(118, 1); });
  Script::fadeTileLayerTo(1, "Menu1", 1.0, 0);
  buildMenuAtOnce();
}

// Creates a button on Menu1 and stores it in member under field; with no field (credits) it only
// returns the actor, which may be empty.
SceneEvents_42::ActorPtr SceneEvents_42::createMenuButton(const char* field, ActorPtr& member, int32_t type, double x,
                                                          double y) {
  auto button = kit::createOnLayer(type, x, y, "Menu1");
  if (field) kit::assign(*this, field, member, button);
  return button;
}

void SceneEvents_42::buildMenuFadingIn() {
  // none receives the reference for the credits button, which has no member of its own.
  ActorPtr none;
  for (const MenuButton* b : {&NEW_GAME, &SETTINGS, &QUIT, &CONTINUE, &CREDITS}) {
    // Continue is built only when the save check found a game.
    if (b == &CONTINUE && !_SavedGameAvailable) continue;
    auto button = createMenuButton(b->field, b->member ? this->*b->member : none, b->type, b->x, b->y);
    if (!button) continue;
    // Credits is hidden by a zero-length fade; after its delay, every live actor of the credits
    // type fades in, since no pointer to the button is kept.
    if (b == &CREDITS) {
      button->fadeTo(0, 0, linear());
      kit::later(b->fadeDelayMs, [] {
        kit::forEachLiveActorOfType(CREDITS_BUTTON, [](const ActorPtr& a) { a->fadeTo(1.0, 0.3, linear()); });
      });
      continue;
    }
    // Other buttons start transparent and fade to full over 0.3 after their delay; the lambda
    // holds its own shared pointer to the button until then.
    button->setAlpha(0);
    kit::later(b->fadeDelayMs, [button] { button->fadeTo(1.0, 0.3, linear()); });
  }
}

// Same buttons and the same continue rule, with no alpha change and no delay.
void SceneEvents_42::buildMenuAtOnce() {
  ActorPtr none;
  for (const MenuButton* b : {&NEW_GAME, &QUIT, &SETTINGS, &CONTINUE, &CREDITS}) {
    if (b == &CONTINUE && !_SavedGameAvailable) continue;
    createMenuButton(b->field, b->member ? this->*b->member : none, b->type, b->x, b->y);
  }
}

void SceneEvents_42::followCamera() {
  // Does nothing until _ZoomFollowEnabled is set; after that the camera follows the camera actor
  // on every frame.
  if (_ZoomFollowEnabled && _CameraActor) Script::engine->cameraFollow(_CameraActor, true, true);
}

using S = SceneEvents_42;
// Registers the script: attributes whose names hold '_' or '-' also pass the field's name, which
// drops those characters; each event name maps to its _customEvent_ method.
RT_SCRIPT(S, "scripts.SceneEvents_42", com::quentyl::behavior::SceneScript) {
  c.attribute("Clouds", &S::_Clouds)
      .attribute("House", &S::_House)
      .attribute("Tree", &S::_Tree)
      .attribute("Lights", &S::_Lights)
      .attribute("WindowGhost", &S::_WindowGhost)
      .attribute("Trees", &S::_Trees)
      .attribute("SavedGameAvailable", &S::_SavedGameAvailable)
      .attribute("Pressed", &S::_Pressed)
      .attribute("RandomNumber", &S::_RandomNumber)
      .attribute("NewGameButton", &S::_NewGameButton)
      .attribute("ContinueButton", &S::_ContinueButton)
      .attribute("NewGameButtonPressed", &S::_NewGameButtonPressed)
      .attribute("LoadPromptOpen", &S::_LoadPromptOpen)
      .attribute("TutPromptOpen", &S::_TutPromptOpen)
      .attribute("ConfPromptOpen", &S::_ConfPromptOpen)
      .attribute("SettingsMenuOpen", &S::_SettingsMenuOpen)
      .attribute("SettingsButton", &S::_SettingsButton)
      .attribute("QuitButton", &S::_QuitButton)
      .attribute("TileRow", &S::_TileRow)
      .attribute("TileColumn", &S::_TileColumn)
      .attribute("HouseFence", &S::_HouseFence)
      .attribute("HouseLight1", &S::_HouseLight1)
      .attribute("HouseLight2", &S::_HouseLight2)
      .attribute("HouseLight3", &S::_HouseLight3)
      .attribute("CanClick", &S::_CanClick)
      .attribute("DeleteConfPromptOpen", &S::_DeleteConfPromptOpen)
      .attribute("LoadConfPromptOpen", &S::_LoadConfPromptOpen)
      .attribute("SelectedSaveSlot", &S::_SelectedSaveSlot)
      .attribute("Cursor", &S::_Cursor)
      .attribute("SceneNames", &S::_SceneNames)
      .attribute("SSlot0_Scene", "_SSlot0Scene", &S::_SSlot0Scene)
      .attribute("SSlot0_Date", "_SSlot0Date", &S::_SSlot0Date)
      .attribute("SSlot0_PlayTime", "_SSlot0PlayTime", &S::_SSlot0PlayTime)
      .attribute("SSlot0_Deaths", "_SSlot0Deaths", &S::_SSlot0Deaths)
      .attribute("SSlot01_Scene", "_SSlot01Scene", &S::_SSlot01Scene)
      .attribute("SSlot01_Date", "_SSlot01Date", &S::_SSlot01Date)
      .attribute("SSlot01_PlayTime", "_SSlot01PlayTime", &S::_SSlot01PlayTime)
      .attribute("SSlot01_Deaths", "_SSlot01Deaths", &S::_SSlot01Deaths)
      .attribute("SSlot02_Scene", "_SSlot02Scene", &S::_SSlot02Scene)
      .attribute("SSlot02_Date", "_SSlot02Date", &S::_SSlot02Date)
      .attribute("SSlot02_PlayTime", "_SSlot02PlayTime", &S::_SSlot02PlayTime)
      .attribute("SSlot02_Deaths", "_SSlot02Deaths", &S::_SSlot02Deaths)
      .attribute("SSlot03_Scene", "_SSlot03Scene", &S::_SSlot03Scene)
      .attribute("SSlot03_Date", "_SSlot03Date", &S::_SSlot03Date)
      .attribute("SSlot03_PlayTime", "_SSlot03PlayTime", &S::_SSlot03PlayTime)
      .attribute("SSlot03_Deaths", "_SSlot03Deaths", &S::_SSlot03Deaths)
      .attribute("TEST-Shader", "_TESTShader", &S::_TESTShader)
      .attribute("ZoomFollowEnabled", &S::_ZoomFollowEnabled)
      .attribute("ZoomFrames", &S::_ZoomFrames)
      .attribute("ZoomTransitionOffsetX", &S::_ZoomTransitionOffsetX)
      .attribute("ZoomFactor", &S::_ZoomFactor)
      .attribute("ImageInstance", &S::_ImageInstance)
      .attribute("CameraActor", &S::_CameraActor)
      .attribute("IsZooming", &S::_IsZooming)
      .attribute("CreditsMenuOpen", &S::_CreditsMenuOpen)
      .attribute("test_skull", "_testskull", &S::_testskull)
      .event("NewGamePressed", &S::_customEvent_NewGamePressed)
      .event("ContinuePressed", &S::_customEvent_ContinuePressed)
      .event("SettingsPressed", &S::_customEvent_SettingsPressed)
      .event("QuitPressed", &S::_customEvent_QuitPressed)
      .event("CreditsPressed", &S::_customEvent_CreditsPressed)
      .event("YesPressed", &S::_customEvent_YesPressed)
      .event("NoPressed", &S::_customEvent_NoPressed)
      .event("Close", &S::_customEvent_Close)
      .event("PathBoxPressed", &S::_customEvent_PathBoxPressed)
      .event("BGMBoxPressed", &S::_customEvent_BGMBoxPressed)
      .event("SFXBoxPressed", &S::_customEvent_SFXBoxPressed)
      .event("IncreaseBrightness", &S::_customEvent_IncreaseBrightness)
      .event("DecreaseBrightness", &S::_customEvent_DecreaseBrightness)
      .event("OpenSettings", &S::_customEvent_OpenSettings)
      .event("CloseSettings", &S::_customEvent_CloseSettings)
      .event("OpenCredits", &S::_customEvent_OpenCredits)
      .event("CloseCredits", &S::_customEvent_CloseCredits)
      .event("OpenTutorialPrompt", &S::_customEvent_OpenTutorialPrompt)
      .event("CloseTutorialPrompt", &S::_customEvent_CloseTutorialPrompt)
      .event("OpenConfPrompt", &S::_customEvent_OpenConfPrompt)
      .event("CloseConfPrompt", &S::_customEvent_CloseConfPrompt)
      .event("OpenLoadPrompt", &S::_customEvent_OpenLoadPrompt)
      .event("CloseLoadPrompt", &S::_customEvent_CloseLoadPrompt)
      .event("OpenLoadConfPrompt", &S::_customEvent_OpenLoadConfPrompt)
      .event("CloseLoadConfPrompt", &S::_customEvent_CloseLoadConfPrompt)
      .event("OpenDelConfPrompt", &S::_customEvent_OpenDelConfPrompt)
      .event("CloseDelConfPrompt", &S::_customEvent_CloseDelConfPrompt)
      .event("BackToMain", &S::_customEvent_BackToMain)
      .event("HideMain", &S::_customEvent_HideMain)
      .event("QuitGame", &S::_customEvent_QuitGame)
      .event("StartNewGame", &S::_customEvent_StartNewGame)
      .event("ResetVars", &S::_customEvent_ResetVars)
      .event("LoadSlot1Pressed", &S::_customEvent_LoadSlot1Pressed)
      .event("LoadSlot2Pressed", &S::_customEvent_LoadSlot2Pressed)
      .event("LoadSlot3Pressed", &S::_customEvent_LoadSlot3Pressed)
      .event("LoadSlot0", &S::_customEvent_LoadSlot0)
      .event("LoadSlot1", &S::_customEvent_LoadSlot1)
      .event("LoadSlot2", &S::_customEvent_LoadSlot2)
      .event("LoadSlot3", &S::_customEvent_LoadSlot3)
      .event("DeleteSlot1Pressed", &S::_customEvent_DeleteSlot1Pressed)
      .event("DeleteSlot2Pressed", &S::_customEvent_DeleteSlot2Pressed)
      .event("DeleteSlot3Pressed", &S::_customEvent_DeleteSlot3Pressed)
      .event("DeleteSaveSlot", &S::_customEvent_DeleteSaveSlot)
      .event("CalcSaveSlotsText", &S::_customEvent_CalcSaveSlotsText)
      .event("SaveGame", &S::_customEvent_SaveGame)
      .event("ShowSkull", &S::_customEvent_ShowSkull);
}

}  // namespace scripts
