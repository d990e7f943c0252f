#include "game/actors/AnswerButton.h"

#include <string>

#include "engine/behavior/Script.h"
#include "game/kit/Resources.h"

namespace scripts {

void AnswerButton::init() {
  onState(PRESSED, [this] {
    setPressed(true);
    kit::playOnChannel(PRESS_SOUND, PRESS_CHANNEL);
    grow(1.15);
  });
  onState(RELEASED, [this] {
    if (!_Pressed) return;
    grow(1.0);
    setPressed(false);
    sendAnswer();
  });
  onState(LEFT, [this] {
    setAnimation("Animation 0");
    grow(1.0);
    setPressed(false);
  });
  onState(ENTERED, [this] {
    kit::playOnChannel(HOVER_SOUND, answer_.hoverChannel);
    setAnimation("Hover");
  });
}

void AnswerButton::sendAnswer() {
  const std::string scene = Script::getCurrentSceneName();
  if (scene == "Title_Screen01" || scene == "Scene_Puzzle_Rat")
    Script::shoutToScene(answer_.message);
  else if (scene == "Scene_Bedroom_Tutorial")
    Script::shoutToScene(answer_.tutorialMessage);
  else
    Script::sayToScene("Pause_Behaviour2", answer_.message);
}

}  // namespace scripts
