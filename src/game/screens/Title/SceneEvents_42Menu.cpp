// The title's menu flow: the main-menu guard, hiding and showing the main menu, the
// menu entries that open a panel or quit, the answers of the yes and no buttons by the
// prompt that is open, the close button and the back key.

#include <initializer_list>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "game/screens/Title/SceneEvents_42Data.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;
using S = SceneEvents_42;

namespace {

// Fades every live actor of the types, in this order, and shouts the message to it.
void toEveryLiveActor(std::initializer_list<int32_t> types, double alpha, const char* message) {
  for (int32_t type : types)
    kit::forEachLiveActorOfType(type, [alpha, message](const ActorPtr& a) {
      a->fadeTo(alpha, 0.1, platform::easingValue(platform::Ease::Linear));
      a->shout(message, nullptr);
    });
}

// The answer of the yes and no buttons goes to the first prompt whose flag is open while
// the rivals named with it are closed; with none, the answer only clicks.
struct Answer {
  bool S::*open;
  bool S::*closed[3];  // unused places are null
  void (*yes)(S&);
  void (*no)(S&);
};

const Answer ANSWERS[] = {
    {&S::_TutPromptOpen,
     {&S::_ConfPromptOpen},
     [](S& t) {
       t._customEvent_CloseTutorialPrompt();
       kit::setAttribute("TutorialEnabled", true);
       t._customEvent_StartNewGame();
     },
     [](S& t) {
       t._customEvent_CloseTutorialPrompt();
       kit::setAttribute("TutorialEnabled", false);
       t._customEvent_StartNewGame();
     }},
    {&S::_ConfPromptOpen,
     {&S::_TutPromptOpen},
     [](S& t) {
       t._customEvent_CloseConfPrompt();
       t._customEvent_StartNewGame();
     },
     [](S& t) {
       t._customEvent_CloseConfPrompt();
       t._customEvent_BackToMain();
     }},
    {&S::_LoadConfPromptOpen,
     {&S::_TutPromptOpen, &S::_ConfPromptOpen, &S::_DeleteConfPromptOpen},
     [](S& t) {
       t._customEvent_CloseLoadConfPrompt();
       if (t._SelectedSaveSlot == 1)
         t._customEvent_LoadSlot1();
       else if (t._SelectedSaveSlot == 2)
         t._customEvent_LoadSlot2();
       else if (t._SelectedSaveSlot == 3)
         t._customEvent_LoadSlot3();
     },
     [](S& t) {
       kit::assign(t, "_SelectedSaveSlot", t._SelectedSaveSlot, 5.0);
       t._customEvent_CloseLoadConfPrompt();
       t._customEvent_OpenLoadPrompt();
     }},
    {&S::_DeleteConfPromptOpen,
     {&S::_TutPromptOpen, &S::_ConfPromptOpen, &S::_LoadConfPromptOpen},
     [](S& t) {
       t._customEvent_CloseDelConfPrompt();
       t._customEvent_DeleteSaveSlot();
       t._customEvent_OpenLoadPrompt();
     },
     [](S& t) {
       kit::assign(t, "_SelectedSaveSlot", t._SelectedSaveSlot, 5.0);
       t._customEvent_CloseDelConfPrompt();
       t._customEvent_OpenLoadPrompt();
     }},
};

const Answer* answerFor(const S& t) {
  for (const Answer& a : ANSWERS) {
    bool rivalOpen = false;
    for (bool S::*rival : a.closed) rivalOpen = rivalOpen || (rival && t.*rival);
    if (t.*a.open && !rivalOpen) return &a;
  }
  return nullptr;
}

// The panels the close button and the back key close (with their close events), and
// the confirmations the back key turns back to the load prompt.
struct Closing {
  bool S::*open;
  void (S::*close)();
};
const Closing PANELS[] = {
    {&S::_SettingsMenuOpen, &S::_customEvent_CloseSettings},    {&S::_ConfPromptOpen, &S::_customEvent_CloseConfPrompt},
    {&S::_TutPromptOpen, &S::_customEvent_CloseTutorialPrompt}, {&S::_LoadPromptOpen, &S::_customEvent_CloseLoadPrompt},
    {&S::_CreditsMenuOpen, &S::_customEvent_CloseCredits},
};
const Closing CONFIRMATIONS[] = {
    {&S::_LoadConfPromptOpen, &S::_customEvent_CloseLoadConfPrompt},
    {&S::_DeleteConfPromptOpen, &S::_customEvent_CloseDelConfPrompt},
};

template <size_t N>
const Closing* theOneOpen(const S& t, const Closing (&rows)[N], int& open) {
  const Closing* found = nullptr;
  for (const Closing& row : rows)
    if (t.*row.open) {
      ++open;
      found = &row;
    }
  return found;
}

}  // namespace

// ---- The main menu ----------------------------------------------------------------

// A menu entry is obeyed only while no prompt or panel is open; while the new game's
// start sequence zooms toward the house the faded buttons still report clicks, and
// they are ignored too.
bool SceneEvents_42::menuAnswers() const {
  return !_IsZooming && !_LoadPromptOpen && !_TutPromptOpen && !_ConfPromptOpen && !_DeleteConfPromptOpen &&
         !_LoadConfPromptOpen && !_SettingsMenuOpen && !_CreditsMenuOpen;
}

void SceneEvents_42::menuClick() { kit::playOnChannel(MENU_CLICK_SOUND, MENU_CLICK_CHANNEL); }

void SceneEvents_42::_customEvent_SettingsPressed() {
  if (!menuAnswers()) return;
  menuClick();
  _customEvent_HideMain();
  _customEvent_OpenSettings();
}

void SceneEvents_42::_customEvent_CreditsPressed() {
  if (!menuAnswers()) return;
  menuClick();
  _customEvent_HideMain();
  _customEvent_OpenCredits();
}

void SceneEvents_42::_customEvent_QuitPressed() {
  if (!menuAnswers()) return;
  menuClick();
  _customEvent_QuitGame();
}

void SceneEvents_42::_customEvent_QuitGame() { Script::exitGame(); }

void SceneEvents_42::_customEvent_HideMain() {
  toEveryLiveActor({NEW_GAME_BUTTON, CONTINUE_BUTTON, QUIT_BUTTON, SETTINGS_BUTTON, CREDITS_BUTTON}, 0,
                   "_customEvent_MakeNotClickable");
}

void SceneEvents_42::_customEvent_BackToMain() {
  toEveryLiveActor({CONTINUE_BUTTON, NEW_GAME_BUTTON, QUIT_BUTTON, SETTINGS_BUTTON, CREDITS_BUTTON}, 1,
                   "_customEvent_MakeClickable");
}

// ---- Answers, the close button and the back key -------------------------------------

void SceneEvents_42::_customEvent_YesPressed() {
  menuClick();
  RT_TRACE(std::string("YesPressed,vares are: TutPr=") + (_TutPromptOpen ? "true" : "false") +
           "; ConfPro=" + (_ConfPromptOpen ? "true" : "false"));
  if (const Answer* answer = answerFor(*this)) answer->yes(*this);
}

void SceneEvents_42::_customEvent_NoPressed() {
  menuClick();
  if (const Answer* answer = answerFor(*this)) answer->no(*this);
}

// With exactly one panel open (the confirmations of the load prompt aside), closes it
// and shows the main menu.
void SceneEvents_42::_customEvent_Close() {
  int open = 0;
  const Closing* panel = theOneOpen(*this, PANELS, open);
  if (open != 1) return;
  (this->*panel->close)();
  _customEvent_BackToMain();
}

// On its release with nothing open the back key quits; with one panel open it closes it
// and shows the main menu; with a confirmation of the load prompt open it goes back to
// the load prompt.
void SceneEvents_42::backKey(bool, bool released) {
  if (!released) return;
  int open = 0;
  const Closing* panel = theOneOpen(*this, PANELS, open);
  const Closing* confirmation = theOneOpen(*this, CONFIRMATIONS, open);
  if (open == 0) return _customEvent_QuitGame();
  if (open > 1) return;
  if (panel) {
    (this->*panel->close)();
    return _customEvent_BackToMain();
  }
  kit::assign(*this, "_SelectedSaveSlot", _SelectedSaveSlot, 5.0);
  (this->*confirmation->close)();
  _customEvent_OpenLoadPrompt();
}

}  // namespace scripts
