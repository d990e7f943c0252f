#pragma once
// The dialog behaviour of the rooms ("Dialog_Behaviour"): the lines of the game
// attributes Dialog and Dialog2 on the dialog panel (DialogPanel), cutscene lines with
// a small arrow, five stock refusal lines for item combinations that lead nowhere, the
// hotspot label (the game attribute Examine_Text) at the top of the screen, and the
// system message box of a failed save.

#include "game/behaviours/DialogPanel.h"

namespace com::quentyl::models {
class Font;
}

namespace scripts {

class Design_52_52_DialogBehaviour : public DialogPanel {
  RT_OBJECT(Design_52_52_DialogBehaviour)
 public:
  void init() override;
  void _customEvent_RandomDialog();
  void _customEvent_CutsceneDialog();
  void _customEvent_StopCutsceneDialog();

  bool _DialogArrowExists = false;
  std::shared_ptr<com::quentyl::models::Font> _DialogsTextFont;
  double _RandDialogNumber = 0;
  double _DialogBoxX = 0;

  static constexpr int32_t LINES_FONT = 1150;
  static constexpr int32_t LABEL_FONT = 242;

 protected:
  Look look() const override { return {50, 1232, 202}; }
  void placePanel(com::quentyl::models::Actor& panel) override;
  void removePanel() override;
  bool foldsInCutscene() const override { return false; }
  void prepareLines(G& g) override;
  void drawLast(G& g) override;

 private:
  void drawLabel(G& g);
};

}  // namespace scripts
