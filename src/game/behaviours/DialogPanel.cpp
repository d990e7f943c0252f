/*
 * Implements the shared dialog panel. A 100 ms task lowers _DialogTimer, and a change listener on
 * that attribute folds the panel once the value drops below 0.2; the task removes a folded panel
 * when the timer reaches 0, unless cutscene mode is on. A trigger opens a panel, restarts the line
 * on an open one, or unfolds one that is folding. Drawing listeners show the current lines while
 * the timer is above 0.2 or in cutscene mode. Subclasses supply the look, placement, fold rule and
 * per-frame settings.
 */
#include "game/behaviours/DialogPanel.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::Engine;

namespace {
constexpr int32_t kDialogChannel = 10;
constexpr double kOpenDelayMs = 200;
// One threshold serves both the fold in timerChanged and the hiding of timed text in
// drawTimedLines.
constexpr double kFoldBelow = 0.2;
constexpr int32_t kSystemFont = 39;
}  // namespace

void DialogPanel::init() {
  // countdown writes the timer through set, which fires the "_DialogTimer" listener; the fold is
  // detected there, so a plain assignment would never fold.
  kit::everyWhileEnabled(*this, 100, [](DialogPanel& self, auto&) { self.countdown(); });
  kit::drawWhileEnabled(*this, [](DialogPanel& self, G& g) { self.drawTimedLines(g); });
  kit::drawWhileEnabled(*this, [](DialogPanel& self, G& g) { self.drawCutsceneLines(g); });
  kit::onChangeWhileEnabled(*this, "_DialogTimer",
                            [](DialogPanel& self, const rt::Value& v) { self.timerChanged(v.toFloat()); });
  kit::drawWhileEnabled(*this, [](DialogPanel& self, G& g) { self.drawLast(g); });
}

void DialogPanel::playSound() const { kit::playOnChannel(look().sound, kDialogChannel); }

void DialogPanel::setTimer(double seconds) { set("_DialogTimer", _DialogTimer, seconds); }

// lineStarted_ is what lets timerChanged fold a panel at all.
void DialogPanel::startLine() {
  lineStarted_ = true;
  setTimer(LINE_SECONDS);
  playSound();
}

// The panel is created at (panelX, 181) on InvItems and stored even when null; it is flattened to
// height 0 and then grown to full height in 0.2 s, while the line or cutscene mode starts 200 ms
// later.
void DialogPanel::openPanel(bool cutscene) {
  set("_DialogBoxOpen", _DialogBoxOpen, true);
  auto panel = kit::createOnLayer(PANEL_TYPE, look().panelX, 181, "InvItems");
  set("_DialogBox", _DialogBox, panel);
  if (panel) {
    placePanel(*panel);
    panel->growTo(1, 0, 0);
    panel->growTo(1, 1, 0.2);
  }
  // cutscene is captured by value; cutscene mode only sets the flag and plays the sound, so no
  // countdown starts.
  kit::later(*this, kOpenDelayMs, [cutscene](DialogPanel& self) {
    if (cutscene) {
      self.set("_ShowCutsceneDialog", self._ShowCutsceneDialog, true);
      self.playSound();
    } else {
      self.startLine();
    }
  });
}

void DialogPanel::unfold() {
  if (_DialogBox) _DialogBox->growTo(1, 1, 0.2);
}

void DialogPanel::fold() {
  if (_DialogBox) _DialogBox->growTo(1, 0, 0.1);
}

// Three cases: a closed panel is opened; an open, steady panel restarts its line; a folding panel
// gets a new countdown and unfolds. In that last case _Transitioning stays true, so timerChanged
// does not fold again, and countdown removes the panel once the timer reaches 0.
void DialogPanel::_customEvent_DialogTrigger() {
  if (!_DialogBoxOpen) {
    openPanel(false);
  } else if (!_Transitioning) {
    startLine();
  } else {
    lineStarted_ = true;
    setTimer(LINE_SECONDS);
    unfold();
    playSound();
  }
}

void DialogPanel::_customEvent_SystemDialogTrigger() {
  systemMessage_ = true;
  set("_DialogTimer2", _DialogTimer2, 2.0);
}

// The timer is lowered only while it is at least 0, so it settles just below 0. Removal needs a
// fold in progress and no cutscene mode.
void DialogPanel::countdown() {
  if (_DialogTimer >= 0) setTimer(_DialogTimer - 0.1);
  if (_Transitioning && !_ShowCutsceneDialog && _DialogTimer <= 0) removePanel();
}

// Every live actor of PANEL_TYPE is recycled, not only _DialogBox.
void DialogPanel::removePanel() {
  set("_Transitioning", _Transitioning, false);
  set("_DialogBoxOpen", _DialogBoxOpen, false);
  kit::recycleLiveActorsOfType(PANEL_TYPE);
}

// Because _Transitioning is set true here, the fold happens once per line.
void DialogPanel::timerChanged(double value) {
  if (value < kFoldBelow && lineStarted_ && !_Transitioning && _DialogBoxOpen &&
      (foldsInCutscene() || !_ShowCutsceneDialog)) {
    set("_Transitioning", _Transitioning, true);
    fold();
  }
}

void DialogPanel::drawTimedLines(G& g) {
  // prepareLines runs on every frame, even when no text is drawn.
  prepareLines(g);
  if (_DialogTimer > kFoldBelow && !Engine::engine->isPaused())
    kit::drawDialogLines(g, kit::currentDialogLines(), look().singleY, 195, 210);
}

void DialogPanel::drawCutsceneLines(G& g) {
  // Cutscene lines ignore the timer and stay shown while _ShowCutsceneDialog holds and the engine
  // is not paused.
  if (!_ShowCutsceneDialog) return;
  prepareLines(g);
  if (!Engine::engine->isPaused()) kit::drawDialogLines(g, kit::currentDialogLines(), look().singleY, 195, 210);
}

void DialogPanel::drawSystemBox(G& g) const {
  // Font, colours, stroke and alpha 0.5 are set before the early return, so they stay on g even
  // when no box is drawn.
  g.setFont(kit::font(kSystemFont));
  g.fillColor = 0x000000;
  g.strokeColor = 0x660000;
  g.strokeSize = 2;
  g.alpha = 0.5;
  const rt::Value message = kit::attribute("SystemDialog");
  // Nothing is drawn before a system trigger, once _DialogTimer2 is 0 or below, or when
  // SystemDialog is "none".
  if (!systemMessage_ || _DialogTimer2 <= 0 || message.toString() == "none") return;
  // The 150 by 40 box with corner radius 15 is filled and outlined at alpha 0.5; the text is then
  // drawn at full alpha at (150, 150).
  g.fillRoundRect(140, 140, 150, 40, 15);
  g.drawRoundRect(140, 140, 150, 40, 15);
  g.alpha = 1;
  g.drawString(message.toString(), 150, 150);
}

}  // namespace scripts
