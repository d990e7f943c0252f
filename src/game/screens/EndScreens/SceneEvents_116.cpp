/*
 * Runs the end-of-preview screen on top of the shared end-screen setup. init locks skipping for 8
 * s and schedules the opening at 2 s. The opening animates the title actor and schedules startText
 * 1 s later, which raises _TextOpacity step by step while draw renders the lines and the prompt
 * each frame. A key press leaves for the title once _CanSkip is set.
 */
#include "game/screens/EndScreens/SceneEvents_116.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;

const std::array<SceneEvents_116::Line, 9> SceneEvents_116::LINES = {{
    {55, "Thank you for playing the Pale Lantern preview!"},
    {70, "The game is currently under development and"},
    {85, "the full version, featuring more puzzles, horrors"},
    {100, "and mysteries, will be out in the coming months."},
    {125, "Follow us on:"},
    {143, "www.palelanterngame.com"},
    {158, "www.facebook.com/palelanterngame"},
    {173, "www.twitter.com/palelanterngame"},
    {188, "www.indiedb.com/games/pale-lantern"},
}};

void SceneEvents_116::init() {
  // _CanSkip is cleared at entry so no key press can leave during the first 8 s; the delayed task
  // below sets it again.
  kit::assign(*this, "_CanSkip", _CanSkip, false);
  kit::later(*this, SKIP_DELAY_MS, [](SceneEvents_116& self) { kit::assign(self, "_CanSkip", self._CanSkip, true); });
  kit::later(*this, OPENING_MS, [](SceneEvents_116& self) { self.opening(); });
  setUpScreen();
  kit::drawWhileEnabled(*this, [](SceneEvents_116& self, com::quentyl::graphics::G& g) { self.draw(g); });
  addAnyKeyPressedListener(kit::scriptFn<>(*this, [](SceneEvents_116& self) {
    if (kit::isEnabled(self) && !Script::isTransitioning() && self._CanSkip) leaveForTitle();
  }));
}

void SceneEvents_116::opening() {
  if (auto title = kit::createOnLayer(OPENING_TYPE, 120, 73, TEXT_LAYER)) {
    const rt::Value linear = platform::easingValue(platform::Ease::Linear);
    const rt::Value quadIn = platform::easingValue(platform::Ease::QuadIn);
    // Each pair first snaps with a 0-second tween to alpha 0 and scale 1.7, then runs a 1-second
    // quad-in tween to alpha 1 and scale 1.5, so the title fades in while it shrinks.
    title->fadeTo(0, 0, linear);
    title->fadeTo(1, 1, quadIn);
    title->growTo(1.7, 1.7, 0, linear);
    title->growTo(1.5, 1.5, 1, quadIn);
  }
  kit::later(*this, TEXT_START_MS, [](SceneEvents_116& self) { self.startText(); });
}

void SceneEvents_116::startText() {
  kit::assign(*this, "_ShowText", _ShowText, true);
  kit::createOnLayer(RIGHT_TYPE, 354, 137, TEXT_LAYER);
  kit::createOnLayer(LEFT_TYPE, 74, 148, TEXT_LAYER);
  // Adds 4 every 50 ms: from 0 it reaches exactly 100 after 25 steps, about 1.25 s, and the next
  // run ends the task.
  kit::repeat(*this, TEXT_FADE_MS, [](SceneEvents_116& self, TimedTask& task) {
    if (self._TextOpacity < 100)
      kit::assign(self, "_TextOpacity", self._TextOpacity, self._TextOpacity + TEXT_FADE_STEP);
    else
      task.repeats = false;
  });
}

void SceneEvents_116::draw(com::quentyl::graphics::G& g) {
  prepareDrawing(g);
  // This is set before the _ShowText check and is shared by the lines and the prompt; for example,
  // opacity 48 draws at alpha 0.48.
  g.alpha = _TextOpacity / 100;
  if (!_ShowText) return;
  for (const auto& line : LINES) drawCentredLine(g, _DialogsTextFont.get(), line.text, line.y);
  auto promptFont = kit::font(PROMPT_FONT);
  g.setFont(promptFont);
  drawCentredLine(g, promptFont.get(), PROMPT, PROMPT_Y);
}

using S = SceneEvents_116;
RT_SCRIPT(S, "scripts.SceneEvents_116", com::quentyl::behavior::SceneScript) {
  EndScreen::attributes(c).attribute("TextOpacity", &S::_TextOpacity);
}

}  // namespace scripts
