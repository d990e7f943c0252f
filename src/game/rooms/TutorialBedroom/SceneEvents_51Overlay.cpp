// The tutorial's overlay in the bedroom (scene 51): every drawn frame it moves the
// shade's and the text's opacity one step toward where their switches point, then draws
// the stage's four centred lines with the button's caption (or the question's note) on
// the drawing target of the scene's listeners, above everything, and the black shade on
// the layer "HUD3", under the tutorial's hands and buttons. It reads only the fields
// the stages write, and nothing while the game is paused or a transition runs.

#include <array>
#include <span>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/models/Font.h"
#include "game/kit/ClickGates.h"
#include "game/kit/DialogLines.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51.h"

namespace scripts {

using com::quentyl::graphics::G;
using S = SceneEvents_51;

namespace {

constexpr double SHADE_MAX = 50, SHADE_STEP = 1;
constexpr double TEXT_MAX = 100, TEXT_STEP = 2;
constexpr double LINE_TOPS[] = {10, 25, 40, 55};
constexpr double CAPTION_X = 235, CAPTION_Y = 85, NOTE_Y = 120;

struct Rect {
  double x, y, w, h;
};
// The whole stage, or the stage but the inventory strip (x 86 to 390, y 232 to 270), or
// that and the selected-item box in the lower-left corner too.
constexpr Rect WHOLE[] = {{0, 0, 480, 270}};
constexpr Rect BUT_THE_STRIP[] = {{0, 0, 86, 270}, {86, 0, 304, 232}, {390, 0, 90, 270}};
constexpr Rect BUT_THE_STRIP_AND_BOX[] = {{0, 0, 86, 220}, {86, 0, 304, 232}, {390, 0, 90, 270}};

std::span<const Rect> shadeOf(int32_t stage) {
  switch (stage) {
    case 3:
    case 7:
    case 8: return BUT_THE_STRIP;
    case 6: return BUT_THE_STRIP_AND_BOX;
    default: return WHOLE;
  }
}

// One step of a fade toward its bound; true when the opacity changed.
bool fadeStep(double& opacity, bool in, double max, double step) {
  if (in && opacity < max) {
    opacity += step;
    return true;
  }
  if (!in && opacity > 0) {
    opacity -= step;
    return true;
  }
  return false;
}

}  // namespace

void S::drawTutorialOverlay(G& g) {
  if (kit::enginePaused() || kit::sceneTransitioning()) return;
  if (_DialogsTextFont) g.setFont(_DialogsTextFont);
  g.fillColor = 0;
  if (fadeStep(_TutorialShadowOpacity, _TutorialShadeFadeIn, SHADE_MAX, SHADE_STEP))
    propertyChanged("_TutorialShadowOpacity", rt::Value(_TutorialShadowOpacity));
  if (fadeStep(_TutorialTextOpacity, _TutorialTextFadeIn, TEXT_MAX, TEXT_STEP))
    propertyChanged("_TutorialTextOpacity", rt::Value(_TutorialTextOpacity));

  const bool drawn =
      _TutorialPhase >= 1 && _TutorialPhase <= 11 && _TutorialPhase == static_cast<int32_t>(_TutorialPhase);
  const int32_t stage = drawn ? static_cast<int32_t>(_TutorialPhase) : 0;
  if (_TutorialTextOpacity != 0 && drawn) {
    g.alpha = _TutorialTextOpacity / 100;
    const com::quentyl::models::Font* font = _DialogsTextFont ? _DialogsTextFont.get()
                                             : g.font         ? g.font.get()
                                                              : g.defaultFont.get();
    const std::array<const std::string*, 4> lines = {&_TutorialText1, &_TutorialText2, &_TutorialText3,
                                                     &_TutorialText4};
    for (size_t i = 0; i < lines.size(); ++i) g.drawString(*lines[i], kit::centredX(font, *lines[i]), LINE_TOPS[i]);
    if (stage == 9) {
      const std::string note = "This can be later changed in the options.";
      g.drawString(note, kit::centredX(font, note), NOTE_Y);
    } else if (stage == 11) {
      g.drawString("Thanks, I guess?", CAPTION_X, CAPTION_Y);
    } else if (stage != 10) {
      g.drawString("Got it!", CAPTION_X, CAPTION_Y);
    }
  }
  if (_TutorialShadowOpacity != 0 && drawn) {
    Script::setDrawingLayer(1, "HUD3");
    g.alpha = _TutorialShadowOpacity / 100;
    for (const Rect& r : shadeOf(stage)) g.fillRect(r.x, r.y, r.w, r.h);
  }
}

}  // namespace scripts
