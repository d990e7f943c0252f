#pragma once
// The simple dialog behaviour, attached as "Dialog_Behaviour" where a scene needs no
// refusal lines, arrow or hotspot label: the dialog panel of DialogPanel in font 39
// with its own sound, where a cutscene message only replays the sound on an open
// panel, and the system message box that shows the game attribute SystemDialog.

#include "game/behaviours/DialogPanel.h"

namespace scripts {

class Design_356_356 : public DialogPanel {
  RT_OBJECT(Design_356_356)
 public:
  void _customEvent_CutsceneDialog();
  void _customEvent_StopCutsceneDialog();

  static constexpr int32_t TEXT_FONT = 39;

 protected:
  Look look() const override { return {49, 265, 210}; }
  bool foldsInCutscene() const override { return true; }
  void prepareLines(G& g) override;
  void drawLast(G& g) override { drawSystemBox(g); }
};

}  // namespace scripts
