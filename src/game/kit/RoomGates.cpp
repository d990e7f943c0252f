/*
 * Evaluates room gates by reading engine and attribute state only; neither test changes anything.
 */
#include "game/kit/RoomGates.h"

#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"

namespace scripts::kit {

bool passes(const Gate& gate) {
  // noExamineOrCutscene must hold, so an examine or a cut-scene blocks every click gate, even one
  // with both flags false.
  if (enginePaused() || !noExamineOrCutscene()) return false;
  if (gate.canMove && !attributeIsTrue("Can_Move")) return false;
  return !gate.transition || !sceneTransitioning();
}

bool hoverAllowed(HoverGate gate) {
  if (attributeIsTrue("Cutscene")) return false;
  return gate == HoverGate::CutsceneOnly || (!enginePaused() && !sceneTransitioning());
}

}  // namespace scripts::kit
