/*
 * Runs the game-over screen on top of the shared end-screen setup. init picks a hint from the
 * GameOverHint attribute, schedules the unfolding panel and its text, starts the 26-second
 * time-out and registers the click exit. draw writes the chosen hint as one or two centred lines.
 */
#include "game/screens/EndScreens/SceneEvents_15.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;

const std::array<SceneEvents_15::Hint, 4> SceneEvents_15::HINTS = {{
    {"Check your surroundings, maybe you can pick up", "something that could help you gain some time?"},
    {"You can use items in your possessions by", "clicking on them and then clicking on other objects..."},
    {"You should run while you have the chance!", "none"},
    {"There is no point in running anymore...", "Maybe you could try to block the door in some way?"},
}};

void SceneEvents_15::init() {
  setUpScreen();
  const rt::Value hint = kit::attribute("GameOverHint");
  // A GameOverHint that is not a number, or is outside 0 to 4, sets no hint and leaves _CanSkip
  // false, so only the time-out leaves the screen.
  if (kit::holdsNumberEqualTo(hint, 0)) {
    kit::assign(*this, "_CanSkip", _CanSkip, true);
  } else {
    for (size_t i = 0; i < HINTS.size(); ++i) {
      // Hint n selects HINTS[n - 1]; for example, 3 gives the one-line entry whose second text is
      // "none".
      if (!kit::holdsNumberEqualTo(hint, static_cast<double>(i + 1))) continue;
      kit::assign(*this, "_HintText01", _HintText01, std::string(HINTS[i].first));
      kit::assign(*this, "_HintText02", _HintText02, std::string(HINTS[i].second));
      kit::later(*this, REVEAL_MS, [](SceneEvents_15& self) { self.revealHint(); });
    }
  }
  kit::later(TIMEOUT_MS, [] { leaveForTitle(); });
  kit::drawWhileEnabled(*this, [](SceneEvents_15& self, com::quentyl::graphics::G& g) { self.draw(g); });
  addMouseReleasedListener(kit::scriptFn<>(*this, [](SceneEvents_15& self) {
    if (kit::isEnabled(self) && !Script::isTransitioning() && self._CanSkip) leaveForTitle();
  }));
}

void SceneEvents_15::revealHint() {
  if (auto panel = kit::createOnLayer(PANEL_TYPE, 49, 219, "Layer2")) {
    panel->growTo(1, 0, 0);
    panel->growTo(1, 1, 0.2);
  }
  // These delays are timed from the reveal, which runs 1 s after entry: the text appears at 1.3 s
  // and the click exit opens at 3 s.
  kit::later(*this, SHOW_TEXT_MS, [](SceneEvents_15& self) { kit::assign(self, "_ShowText", self._ShowText, true); });
  kit::later(*this, CAN_SKIP_MS, [](SceneEvents_15& self) { kit::assign(self, "_CanSkip", self._CanSkip, true); });
}

void SceneEvents_15::draw(com::quentyl::graphics::G& g) {
  prepareDrawing(g);
  if (!_ShowText || Script::engine->isPaused()) return;
  const auto* font = _DialogsTextFont.get();
  // "none" marks an absent line. A single line goes at y 240, between the 233 and 248 of a
  // two-line hint, and nothing is drawn when the first line is "none" too.
  if (_HintText02 == "none") {
    if (_HintText01 != "none") drawCentredLine(g, font, _HintText01, 240);
  } else {
    drawCentredLine(g, font, _HintText01, 233);
    drawCentredLine(g, font, _HintText02, 248);
  }
}

using S = SceneEvents_15;
RT_SCRIPT(S, "scripts.SceneEvents_15", com::quentyl::behavior::SceneScript) { EndScreen::attributes(c); }

}  // namespace scripts
