#pragma once
// Scene 116 "GameOver_Scene2", the end of the preview: set up like the game-over
// screen, it shows a title actor that fades in while it shrinks, two more actors and a
// thank-you text that fades in with a prompt; from 8 seconds after entry any key
// returns to the title screen. It has no time-out.

#include <array>

#include "game/screens/EndScreens/EndScreen.h"

namespace scripts {

class SceneEvents_116 : public EndScreen {
  RT_OBJECT(SceneEvents_116)
 public:
  struct Line {
    double y;
    const char* text;
  };
  // The lines drawn in _DialogsTextFont.
  static const std::array<Line, 9> LINES;
  static constexpr const char* PROMPT = "press any key to continue";
  static constexpr double PROMPT_Y = 205;
  static constexpr int32_t PROMPT_FONT = 1203;

  static constexpr double SKIP_DELAY_MS = 8000;
  static constexpr double OPENING_MS = 2000;
  static constexpr double TEXT_START_MS = 1000;
  static constexpr int32_t OPENING_TYPE = 1213;
  static constexpr int32_t RIGHT_TYPE = 1223;
  static constexpr int32_t LEFT_TYPE = 1225;
  static constexpr double TEXT_FADE_MS = 50;
  static constexpr double TEXT_FADE_STEP = 4;

  double _TextOpacity = 0;

  void init() override;

 private:
  void opening();
  void startText();
  void draw(com::quentyl::graphics::G& g);
};

}  // namespace scripts
