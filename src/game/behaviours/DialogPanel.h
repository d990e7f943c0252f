#pragma once
// What the two dialog behaviours ("Dialog_Behaviour") share: the panel that unfolds
// in the lower part of the screen when a line is triggered, the countdown of the line
// (a number of seconds held in double precision and lowered by 0.1 every 100 ms), the
// fold when it runs low and the removal when it runs out, cutscene mode, and the
// system message box that shows the game attribute SystemDialog.
//
// A line's countdown starts at 5, 200 ms after the panel opens (or at once on an open
// panel). The 49th subtraction leaves about 0.1: the text hides and the panel folds
// flat in 0.1 s; the 51st leaves about -0.1 and the panel is removed, so a line shows
// for 4.8 to 4.9 s and its panel goes 5.2 to 5.3 s after the trigger.
//
// A panel is folded only once a timed line has been started on it, so a cutscene
// panel opened before the countdown's first run of the scene (while the countdown
// still holds its start value 0) stays open.

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Actor;
}
}  // namespace com::quentyl

namespace scripts {

class DialogPanel : public com::quentyl::behavior::SceneScript {
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;
  using G = com::quentyl::graphics::G;

  // Registers, in this order: the countdown task (every 100 ms), the timed-line and
  // cutscene-line drawing listeners, the listener on "_DialogTimer", and the last
  // drawing listener (drawLast).
  void init() override;
  void _customEvent_DialogTrigger();
  void _customEvent_SystemDialogTrigger();

  double _DialogTimer = 0;
  double _DialogTimer2 = 0;
  bool _DialogBoxOpen = false;
  ActorPtr _DialogBox;
  bool _Transitioning = false;
  bool _ShowCutsceneDialog = false;

  // The attributes both dialog behaviours declare, in their order.
  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("DialogTimer", &D::_DialogTimer)
        .attribute("DialogTimer2", &D::_DialogTimer2)
        .attribute("DialogBoxOpen", &D::_DialogBoxOpen)
        .attribute("DialogBox", &D::_DialogBox)
        .attribute("Transitioning", &D::_Transitioning)
        .attribute("ShowCutsceneDialog", &D::_ShowCutsceneDialog);
  }

  static constexpr int32_t PANEL_TYPE = 445;
  static constexpr int32_t ARROW_TYPE = 964;
  static constexpr double LINE_SECONDS = 5;

 protected:
  struct Look {
    double panelX;   // where a new panel is created
    int32_t sound;   // played on channel 10 when a line starts
    double singleY;  // a single line's y; two lines go at 195 and 210
  };
  virtual Look look() const = 0;
  // After a new panel is created (the full dialog behaviour places it again).
  virtual void placePanel(com::quentyl::models::Actor&) {}
  // The panel's removal by the countdown (the full behaviour also clears the arrow).
  virtual void removePanel();
  // Whether a running countdown folds a panel in cutscene mode.
  virtual bool foldsInCutscene() const = 0;
  // The drawing listeners' own settings before the lines are drawn.
  virtual void prepareLines(G& g) = 0;
  virtual void drawLast(G& g) = 0;

  // Opens a panel; 200 ms later the line's countdown starts or cutscene mode begins.
  void openPanel(bool cutscene);
  // Sets the countdown to 5 and plays the sound.
  void startLine();
  void playSound() const;
  void setTimer(double seconds);
  // Unfolds a folding panel again in 0.2 s.
  void unfold();
  // Folds the panel flat in 0.1 s.
  void fold();
  // The system message box with SystemDialog, once a system message was triggered.
  void drawSystemBox(G& g) const;

  template <class T, class V>
  void set(const std::string& field, T& member, V&& value) {
    kit::assign(*this, field, member, std::forward<V>(value));
  }

 private:
  void countdown();
  void timerChanged(double value);
  void drawTimedLines(G& g);
  void drawCutsceneLines(G& g);

  bool lineStarted_ = false;
  bool systemMessage_ = false;
};

}  // namespace scripts
