/*
 * Advances the frame counter that sheet and bitmap animations share. update either copies the
 * model's shared frame and timer (a synchronised looping animation) or adds the elapsed time and
 * steps at most one frame. setFrame, reset and the duration setters change the state that update
 * reads. needsUpdate is raised on every frame change and stays raised until a drawing subclass
 * clears it after redrawing.
 */
#include "engine/graphics/FrameAnimation.h"

namespace com::quentyl::graphics {

void FrameAnimation::update(double elapsed) {
  const int32_t before = frameIndex;
  // A looping animation with a model takes the model's clock as it is and ignores elapsed; its own
  // durations are never read on this path.
  if (model && looping) {
    timer = model->sharedTimer;
    frameIndex = model->sharedFrameIndex;
    if (frameIndex != before) needsUpdate = true;
    return;
  }
  timer += elapsed;
  // For an animation with no frames the timer still grows, but nothing else changes.
  if (numFrames < 1) return;
  // A frame with no duration entry counts as 0 ms. Example: durations {100, 50}, frame 0, timer
  // 90, elapsed 30: timer 120 > 100, so the timer becomes 20 and the frame becomes 1.
  const double duration = frameIndex >= 0 && frameIndex < static_cast<int32_t>(durations.size())
                              ? durations[static_cast<size_t>(frameIndex)]
                              : 0;
  // A timer exactly equal to the duration does not advance, so a 100 ms frame moves on only after
  // more than 100 ms.
  if (timer <= duration) return;
  timer -= duration;
  ++frameIndex;
  // Past the last frame, a looping animation wraps to 0; any other stays on its last frame and is
  // marked finished, which only setFrame or reset clear.
  if (frameIndex >= numFrames) {
    if (looping) {
      frameIndex = 0;
    } else {
      finished = true;
      frameIndex = numFrames - 1;
    }
  }
  if (frameIndex != before) needsUpdate = true;
}

void FrameAnimation::setFrame(int32_t frame) {
  if (frame < 0 || frame >= numFrames) frame = 0;
  if (frame != frameIndex) {
    frameIndex = frame;
    needsUpdate = true;
  }
  // Restarting the timer and clearing finished lets a stopped non-looping animation play again
  // from the chosen frame.
  timer = 0;
  finished = false;
  // Each synchronised looping animation sharing this model copies this frame on its next update.
  if (model) model->sharedFrameIndex = frame;
}

void FrameAnimation::reset() {
  timer = 0;
  frameIndex = 0;
  finished = false;
  needsUpdate = true;
}

rt::ListPtr FrameAnimation::getFrameDurations() {
  auto list = std::make_shared<rt::List>();
  for (int32_t d : durations) list->push(d);
  return list;
}

void FrameAnimation::setFrameDurations(int32_t time) {
  // Keeps the number of durations and sets each to time, so an empty list stays empty.
  durations.assign(durations.size(), time);
  individualDurations = true;
}

void FrameAnimation::setFrameDuration(int32_t frame, int32_t time) {
  // individualDurations is set even when the frame index is then ignored.
  individualDurations = true;
  if (frame >= 0 && frame < static_cast<int32_t>(durations.size())) durations[static_cast<size_t>(frame)] = time;
}

RT_REFLECT(FrameAnimation, "com.quentyl.graphics.FrameAnimation", AbstractAnimation) {
  c.noFactory();
  c.field("frameIndex", &FrameAnimation::frameIndex)
      .field("looping", &FrameAnimation::looping)
      .field("timer", &FrameAnimation::timer)
      .field("finished", &FrameAnimation::finished)
      .field("needsUpdate", &FrameAnimation::needsUpdate)
      .field("individualDurations", &FrameAnimation::individualDurations)
      .field("numFrames", &FrameAnimation::numFrames)
      .field("model", &FrameAnimation::model)
      .method("update", &FrameAnimation::update)
      .method("getCurrentFrame", &FrameAnimation::getCurrentFrame)
      .method("getNumFrames", &FrameAnimation::getNumFrames)
      .method("setFrame", &FrameAnimation::setFrame)
      .method("isFinished", &FrameAnimation::isFinished)
      .method("needsBitmapUpdate", &FrameAnimation::needsBitmapUpdate)
      .method("reset", &FrameAnimation::reset)
      .method("getFrameDurations", &FrameAnimation::getFrameDurations)
      .method("setFrameDurations", &FrameAnimation::setFrameDurations)
      .method("setFrameDuration", &FrameAnimation::setFrameDuration);
}

}  // namespace com::quentyl::graphics
