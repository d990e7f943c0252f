/*
 * Registers the no button with the shared answer-button attributes.
 */
#include "game/actors/ActorEvents_435.h"

namespace scripts {

RT_SCRIPT(ActorEvents_435, "scripts.ActorEvents_435", com::quentyl::behavior::ActorScript) {
  AnswerButton::attributes(c);
}

}  // namespace scripts
