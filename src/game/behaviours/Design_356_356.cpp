/*
 * Adds cutscene handling to DialogPanel. A cutscene message opens the panel if it is closed. On an
 * open panel it restarts the unfold with a LINE_SECONDS timer when a transition is under way, then
 * replays the sound. The stop message folds the panel and marks a transition.
 */
#include "game/behaviours/Design_356_356.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/kit/Resources.h"

namespace scripts {

void Design_356_356::_customEvent_CutsceneDialog() {
  if (!_DialogBoxOpen) {
    openPanel(true);
    return;
  }
  // On an open panel that is not transitioning, only the sound replays.
  if (_Transitioning) {
    setTimer(LINE_SECONDS);
    unfold();
  }
  playSound();
}

void Design_356_356::_customEvent_StopCutsceneDialog() {
  fold();
  set("_ShowCutsceneDialog", _ShowCutsceneDialog, false);
  set("_Transitioning", _Transitioning, true);
}

// Font 39 is fetched anew in every frame; the origin and the layer are left as they are.
void Design_356_356::prepareLines(G& g) { g.setFont(kit::font(TEXT_FONT)); }

// DialogTrigger and SystemDialogTrigger bind handlers inherited from DialogPanel.
RT_SCRIPT(Design_356_356, "scripts.Design_356_356", com::quentyl::behavior::SceneScript) {
  DialogPanel::attributes(c)
      .event("DialogTrigger", &Design_356_356::_customEvent_DialogTrigger)
      .event("CutsceneDialog", &Design_356_356::_customEvent_CutsceneDialog)
      .event("StopCutsceneDialog", &Design_356_356::_customEvent_StopCutsceneDialog)
      .event("SystemDialogTrigger", &Design_356_356::_customEvent_SystemDialogTrigger);
}

}  // namespace scripts
