/*
 * Adds the room dialog's extras to DialogPanel. init sets the panel's x for the drawing scale and
 * loads the lines font, then calls DialogPanel::init. _customEvent_RandomDialog writes one of five
 * refusals to Dialog and shows it. The cutscene handlers open or fold the panel and add or recycle
 * a small arrow on "InvItems". Drawing sets the lines' font and layer, then ends with the hotspot
 * label and the system box.
 */
#include "game/behaviours/Design_52_52_DialogBehaviour.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;

namespace {

const char* const kRefusals[] = {
    "I can't use these two items together.",     "It's not going to work.",
    "There is no point in doing that.",          "I can't do anything with these.",
    "I don't see a way of using them together.",
};

// The panel's x for each drawing scale, so that it sits on whole drawn pixels.
double panelXFor(double scale) {
  // Example: at scale 2 the panel sits at 49.5, at scale 3 or 4 at 49.25, and at any other scale
  // at 49.
  if (scale == 2) return 49.5;
  if (scale == 3 || scale == 4) return 49.25;
  return 49;
}

}  // namespace

void Design_52_52_DialogBehaviour::init() {
  set("_DialogBoxX", _DialogBoxX, panelXFor(Engine::SCALE));
  set("_DialogsTextFont", _DialogsTextFont, kit::font(LINES_FONT));
  // The x and the font are set first, so they are already in place when DialogPanel::init runs.
  DialogPanel::init();
}

void Design_52_52_DialogBehaviour::placePanel(com::quentyl::models::Actor& panel) {
  // Only the panel's x is set here.
  panel.setX(_DialogBoxX, true, true);
}

void Design_52_52_DialogBehaviour::_customEvent_RandomDialog() {
  RT_TRACE("starting random dialog");
  set("_RandDialogNumber", _RandDialogNumber, static_cast<double>(Script::randomInt(1, 5)));
  RT_TRACE("Random Dialog = " + kit::numberText(_RandDialogNumber));
  // randomInt(1, 5) gives indices 0 to 4 of kRefusals; a draw of 3 shows "There is no point in
  // doing that."
  kit::setAttribute("Dialog", kRefusals[static_cast<int>(_RandDialogNumber) - 1]);
  // "none" in Dialog2 means there is no second line.
  kit::setAttribute("Dialog2", "none");
  _customEvent_DialogTrigger();
}

void Design_52_52_DialogBehaviour::_customEvent_CutsceneDialog() {
  // Unlike Design_356_356, the open case here also sets _ShowCutsceneDialog and restarts the
  // unfold with a zero timer.
  if (!_DialogBoxOpen) {
    openPanel(true);
  } else {
    set("_ShowCutsceneDialog", _ShowCutsceneDialog, true);
    if (_Transitioning) {
      setTimer(0);
      unfold();
    }
    playSound();
  }
  // _DialogArrowExists allows one arrow; it is cleared only in removePanel, so a stop message that
  // recycles the arrow does not let a new one be made.
  if (!_DialogArrowExists) {
    if (auto arrow = kit::createOnLayer(ARROW_TYPE, 412, 222, "InvItems")) {
      // The arrow is squashed at once to 0.75 of its height and put on top of its layer.
      arrow->growTo(1, 0.75, 0);
      arrow->moveToTop();
    }
    set("_DialogArrowExists", _DialogArrowExists, true);
  }
}

void Design_52_52_DialogBehaviour::_customEvent_StopCutsceneDialog() {
  if (_DialogBoxOpen) {
    set("_DialogTimer2", _DialogTimer2, 0.4);
    fold();
  }
  // Both dialog attributes go to "none" whether or not the panel was open.
  kit::setAttribute("Dialog", "none");
  kit::setAttribute("Dialog2", "none");
  set("_ShowCutsceneDialog", _ShowCutsceneDialog, false);
  set("_Transitioning", _Transitioning, true);
  kit::recycleLiveActorsOfType(ARROW_TYPE);
}

void Design_52_52_DialogBehaviour::removePanel() {
  DialogPanel::removePanel();
  // The arrow is recycled after DialogPanel's own removal, each time the panel is taken down.
  kit::recycleLiveActorsOfType(ARROW_TYPE);
  set("_DialogArrowExists", _DialogArrowExists, false);
}

void Design_52_52_DialogBehaviour::prepareLines(G& g) {
  g.setFont(_DialogsTextFont);
  // The lines go on "PauseLayer" with the origin reset to (0, 0), and drawLabel draws on the same
  // layer.
  Script::setDrawingLayer(1, "PauseLayer");
  g.moveTo(0, 0);
}

// The hotspot label, on the layer the lines chose ("PauseLayer"), also while paused.
void Design_52_52_DialogBehaviour::drawLabel(G& g) {
  // Only the text "null" hides it: an unset label shows, reading null.
  const rt::Value value = kit::attribute("Examine_Text");
  if (value.isString() && value.str() == "null") return;
  const std::string label = value.toString();
  g.moveTo(0, 0);
  g.alpha = 0.5;
  g.fillColor = 0x000000;
  auto labelFont = kit::font(LABEL_FONT);
  // The box is 10 wider than the text and centred on the x that centredX gives for empty text.
  // Example: text 90 wide makes a box 100 wide that starts 50 left of that x.
  const double w = kit::textWidth(labelFont.get(), label) + 10;
  const double x = kit::centredX(nullptr, "") - w / 2;
  // A half-transparent box is filled, then outlined at full alpha; the alpha is set back to 1 so
  // that the outline and text are not faded.
  g.fillRoundRect(x, -2, w, 18, 8);
  g.alpha = 1;
  g.strokeColor = 0x990000;
  g.strokeSize = 1;
  g.drawRoundRect(x, -2, w, 18, 8);
  g.setFont(labelFont);
  // The text is centred on its own width at y 2, 4 below the box's top edge at -2.
  g.drawString(label, kit::centredX(labelFont.get(), label), 2);
}

void Design_52_52_DialogBehaviour::drawLast(G& g) {
  drawLabel(g);
  drawSystemBox(g);
}

// DialogBox_X is the editor name of _DialogBoxX; DialogTrigger and SystemDialogTrigger bind
// handlers inherited from DialogPanel.
RT_SCRIPT(Design_52_52_DialogBehaviour, "scripts.Design_52_52_DialogBehaviour", com::quentyl::behavior::SceneScript) {
  DialogPanel::attributes(c)
      .attribute("DialogArrowExists", &Design_52_52_DialogBehaviour::_DialogArrowExists)
      .attribute("DialogsTextFont", &Design_52_52_DialogBehaviour::_DialogsTextFont)
      .attribute("RandDialogNumber", &Design_52_52_DialogBehaviour::_RandDialogNumber)
      .attribute("DialogBox_X", &Design_52_52_DialogBehaviour::_DialogBoxX)
      .event("DialogTrigger", &Design_52_52_DialogBehaviour::_customEvent_DialogTrigger)
      .event("RandomDialog", &Design_52_52_DialogBehaviour::_customEvent_RandomDialog)
      .event("CutsceneDialog", &Design_52_52_DialogBehaviour::_customEvent_CutsceneDialog)
      .event("StopCutsceneDialog", &Design_52_52_DialogBehaviour::_customEvent_StopCutsceneDialog)
      .event("SystemDialogTrigger", &Design_52_52_DialogBehaviour::_customEvent_SystemDialogTrigger);
}

}  // namespace scripts
