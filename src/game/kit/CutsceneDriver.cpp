/*
 * Drives click-advanced cut-scenes. listenCutsceneSteps wraps a step table in a click handler that
 * reads the room's counter field, runs the row matching it and moves the counter on. cueStep
 * writes that counter from a one-row timeline, so a timed part can hand over to the next step.
 */
#include "game/kit/CutsceneDriver.h"

#include "engine/behavior/Script.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomLines.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

bool inPauseCorner(double x, double y) { return x >= 430 && y >= 220; }

ChainPtr cueStep(Script& room, double code, int32_t afterMs, const char* counterField) {
  const Step cue[] = {{afterMs, setFieldNumber(counterField, code)}};
  return runTimeline(room, cue);
}

void listenCutsceneSteps(Script& room, std::span<const CutsceneStep> steps, CutsceneOptions options) {
  // The listener holds the room only weakly, so it never keeps the room alive; once the room is
  // gone, lock gives null and the click is dropped.
  std::weak_ptr<Script> weak = std::static_pointer_cast<Script>(room.shared_from_this());
  // Only the span is copied, not the rows, so the step table must outlive the listener.
  auto advance = [weak, steps, options] {
    auto self = weak.lock();
    if (!self) return;
    if (options.requireCutscene && !attributeIsTrue("Cutscene")) return;
    if (enginePaused() || inPauseCorner(Script::getMouseX(), Script::getMouseY())) return;
    const rt::Value code = self->getField(options.counterField);
    if (!holdsNumber(code)) return;
    // The first row whose code matches wins, and the loop returns after it, so a later row with
    // the same code never runs.
    for (const auto& step : steps) {
      if (numberOf(code) != step.code) continue;
      if (step.stop) stopCutsceneLine();
      // The counter is written before the sound and the timeline start, so a timeline row that
      // sets the counter again replaces `next`.
      perform(*self, setFieldNumber(options.counterField, step.next));
      if (step.effect.id) perform(*self, effect(step.effect));
      if (!step.then.empty()) runTimeline(*self, step.then);
      return;
    }
  };
  if (options.onPress)
    onPressWhileEnabled(room, advance);
  else
    onReleaseWhileEnabled(room, advance);
}

}  // namespace scripts::kit
