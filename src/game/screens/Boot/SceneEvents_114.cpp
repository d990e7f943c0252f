/*
 * Everything is wired at init. A one-shot timer enables skipping, a 50 ms repeating task pulses
 * the prompt's opacity, a draw callback paints the text, and two input listeners act once skipping
 * is allowed. Both listeners also require the script to be enabled and no transition to be
 * running. The pulse and the listeners share _CanSkip as their gate, and the pulse and draw share
 * _TextOpacity.
 */
#include "game/screens/Boot/SceneEvents_114.h"

#include "engine/behavior/TimedTask.h"
#include "engine/graphics/G.h"
#include "engine/models/Font.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

using com::quentyl::behavior::Script;

namespace {
constexpr int32_t BLACK = 0;
}

// The game's own spelling of "photosensitive" is kept.
const std::array<SceneEvents_114::Line, 5> SceneEvents_114::WARNING = {{
    {160, "This game contains disturbing images, scenes of gore and violence,"},
    {175, "flashing lights, sudden loud noises and fast moving images."},
    {195, "It may cause discomfort and trigger seizures for people with"},
    {210, "photosensitve epilepsy."},
    {230, "Viewer discretion is advised."},
}};

void SceneEvents_114::init() {
  kit::later(*this, SKIP_DELAY_MS, [](SceneEvents_114& self) { kit::assign(self, "_CanSkip", self._CanSkip, true); });
  kit::everyWhileEnabled(*this, PULSE_MS,
                         [](SceneEvents_114& self, com::quentyl::behavior::TimedTask&) { self.pulse(); });
  kit::drawWhileEnabled(*this, [](SceneEvents_114& self, com::quentyl::graphics::G& g) { self.draw(g); });
  addMouseReleasedListener(kit::scriptFn<>(*this, [](SceneEvents_114& self) {
    // A release before SKIP_DELAY_MS, or during a running transition, is ignored instead of
    // queued.
    if (!kit::isEnabled(self) || !self._CanSkip || Script::isTransitioning()) return;
    kit::switchToScene(kit::TITLE_SCENE, Script::createFadeOut(FADE_SECONDS, BLACK),
                       Script::createFadeIn(FADE_SECONDS, BLACK));
  }));
  addKeyStateListener("Pause", kit::scriptFn<bool>(*this, [](SceneEvents_114& self, bool pressed) {
                        if (!kit::isEnabled(self) || !pressed || !self._CanSkip || Script::isTransitioning()) return;
                        // The "Pause" key quits only on the press, not on the release.
                        Script::exitGame();
                      }));
}

void SceneEvents_114::pulse() {
  // _TextOpacity stays at 0 until skipping is allowed, so the prompt is drawn invisible during the
  // first 1.5 s.
  if (!_CanSkip) return;
  // Opacity starts at 0 with _FadingIn false. The first tick only turns fading in on, and each
  // later tick moves it by 2. It climbs to 100 in 50 ticks (2.5 s), then swings between 10 and
  // 100, taking 45 ticks (2.25 s) each way.
  if (_FadingIn) {
    if (_TextOpacity < 100)
      kit::assign(*this, "_TextOpacity", _TextOpacity, _TextOpacity + 2);
    else
      kit::assign(*this, "_FadingIn", _FadingIn, false);
  } else {
    if (_TextOpacity > 10)
      kit::assign(*this, "_TextOpacity", _TextOpacity, _TextOpacity - 2);
    else
      kit::assign(*this, "_FadingIn", _FadingIn, true);
  }
}

void SceneEvents_114::draw(com::quentyl::graphics::G& g) {
  Script::setDrawingLayer(1, TEXT_LAYER);
  g.moveTo(0, 0);
  g.alpha = 1;
  auto font = kit::font(TEXT_FONT);
  g.setFont(font);
  for (const auto& line : WARNING) g.drawString(line.text, kit::centredX(font.get(), line.text), line.y);
  // Only the prompt pulses. Opacity 0 to 100 maps to alpha 0 to 1, while the warning lines above
  // keep alpha 1.
  g.alpha = _TextOpacity / 100;
  g.drawString(PROMPT, kit::centredX(font.get(), PROMPT), PROMPT_Y);
}

using S = SceneEvents_114;
RT_SCRIPT(S, "scripts.SceneEvents_114", com::quentyl::behavior::SceneScript) {
  // The attributes cover the display state; _DialogsTextFont, _HintText01, _HintText02 and
  // _ShowText are registered but not used in this file.
  c.attribute("CanSkip", &S::_CanSkip)
      .attribute("DialogsTextFont", &S::_DialogsTextFont)
      .attribute("HintText01", &S::_HintText01)
      .attribute("HintText02", &S::_HintText02)
      .attribute("ShowText", &S::_ShowText)
      .attribute("TextOpacity", &S::_TextOpacity)
      .attribute("FadingIn", &S::_FadingIn);
}

}  // namespace scripts
