/*
 * Registers the yes button with the shared answer-button attributes.
 */
#include "game/actors/ActorEvents_433.h"

namespace scripts {

RT_SCRIPT(ActorEvents_433, "scripts.ActorEvents_433", com::quentyl::behavior::ActorScript) {
  AnswerButton::attributes(c);
}

}  // namespace scripts
