#pragma once
// Scene 15 "GameOver_Scene", the screen after every death: the game-over music, the
// hint of the last death that wrote GameOverHint on a panel that unfolds, a click that
// returns to the title once the hint has been up for two seconds (at once without a
// hint), and the return to the title by itself after 26 seconds.

#include <array>

#include "game/screens/EndScreens/EndScreen.h"

namespace scripts {

class SceneEvents_15 : public EndScreen {
  RT_OBJECT(SceneEvents_15)
 public:
  struct Hint {
    const char* first;
    const char* second;
  };
  // GameOverHint 1 to 4; 0 shows no hint and lets a click leave at once.
  static const std::array<Hint, 4> HINTS;

  static constexpr int32_t PANEL_TYPE = 445;
  static constexpr double REVEAL_MS = 1000;
  static constexpr double SHOW_TEXT_MS = 300;
  static constexpr double CAN_SKIP_MS = 2000;
  static constexpr double TIMEOUT_MS = 26000;

  void init() override;

 private:
  void revealHint();
  void draw(com::quentyl::graphics::G& g);
};

}  // namespace scripts
