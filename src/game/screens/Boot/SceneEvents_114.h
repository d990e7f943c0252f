#pragma once
// Scene 114 "Intro_Screen_Warning", the content warning between the boot splash and the
// title: the warning shows at once; from 1.5 s a click goes on to the title screen, ESC
// quits the game, and the prompt saying so pulses between faint and full.

#include <array>
#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Font;
}
}  // namespace com::quentyl

namespace scripts {

class SceneEvents_114 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_114)
 public:
  struct Line {
    double y;
    const char* text;
  };
  static const std::array<Line, 5> WARNING;
  static constexpr const char* PROMPT = "Click anywhere to continue or press ESC to quit";
  static constexpr double PROMPT_Y = 250;
  static constexpr int32_t TEXT_FONT = 39;
  static constexpr const char* TEXT_LAYER = "Scene3";
  static constexpr double SKIP_DELAY_MS = 1500;
  static constexpr double PULSE_MS = 50;
  static constexpr double FADE_SECONDS = 0.5;

  bool _CanSkip = false;
  std::shared_ptr<com::quentyl::models::Font> _DialogsTextFont;
  std::string _HintText01 = "none";
  std::string _HintText02 = "none";
  bool _ShowText = false;
  double _TextOpacity = 0;
  bool _FadingIn = false;

  void init() override;

 private:
  void pulse();
  void draw(com::quentyl::graphics::G& g);
};

}  // namespace scripts
