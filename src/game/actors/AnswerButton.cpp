/*
 * Builds each answer's look from its Answer, taking the hover channel from it, and routes the
 * click message by the current scene's name.
 */
#include "game/actors/AnswerButton.h"
#include "game/ids/Sounds.h"

#include <string>

namespace scripts {

AnswerButton::AnswerButton(Answer answer)
    : answer_(answer),
      look_{.hover = {sound::ButtonHover, answer.hoverChannel},
            .press = {sound::ButtonPress, 15},
            .hoverAnimation = "Hover",
            .restAnimation = "Animation 0",
            .pressScale = 1.15} {}

void AnswerButton::clicked() {
  // The title screen and the rat puzzle get the shared message as a shout, the tutorial bedroom
  // gets its own message, and every other scene has the message said to "Pause_Behaviour2".
  const std::string scene = getCurrentSceneName();
  if (scene == "Title_Screen01" || scene == "Scene_Puzzle_Rat")
    shoutToScene(answer_.message);
  else if (scene == "Scene_Bedroom_Tutorial")
    shoutToScene(answer_.tutorialMessage);
  else
    sayToScene("Pause_Behaviour2", answer_.message);
}

}  // namespace scripts
