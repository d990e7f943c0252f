#pragma once
// The frame timing that the sheet and bitmap animations share: the current frame,
// its timer and the frames' durations in milliseconds. An update advances at most one
// frame, and only once the timer is strictly past the frame's duration (the rest
// stays in the timer); a looping animation starts again, another stops on its last
// frame as finished. A synchronised looping animation copies its frame and timer from
// the shared clock of its animation resource (its model) instead.

#include <cstdint>
#include <vector>

#include "engine/graphics/AbstractAnimation.h"
#include "engine/models/actor/Animation.h"

namespace com::quentyl::graphics {

class FrameAnimation : public AbstractAnimation {
  RT_OBJECT(FrameAnimation)
 public:
  void update(double elapsed) override;
  void prefetchUpdate() const override {
    __builtin_prefetch(&frameIndex);
    __builtin_prefetch(durations.data());
  }
  int32_t getCurrentFrame() override { return frameIndex; }
  int32_t getNumFrames() override { return numFrames; }
  // A frame outside 0 .. numFrames - 1 becomes 0; a model's shared frame moves too.
  void setFrame(int32_t frame) override;
  bool isFinished() override { return finished; }
  bool needsBitmapUpdate() override { return needsUpdate; }
  void reset() override;
  rt::ListPtr getFrameDurations() override;
  void setFrameDurations(int32_t time) override;
  // A frame outside the durations is ignored.
  void setFrameDuration(int32_t frame, int32_t time) override;

  // What an update reads fills one cache line of its own: stepping many actors then
  // touches one line of each animation's fields.
  alignas(64) int32_t frameIndex = 0;
  int32_t numFrames = 0;
  double timer = 0;
  std::vector<int32_t> durations;
  models::actor::AnimationPtr model;
  bool looping = false;
  bool finished = false;
  bool needsUpdate = false;
  bool individualDurations = false;

 protected:
  FrameAnimation() = default;
  FrameAnimation(std::vector<int32_t> durations_, int32_t numFrames_, bool looping_, models::actor::AnimationPtr model_)
      : numFrames(numFrames_), durations(std::move(durations_)), model(std::move(model_)), looping(looping_) {}
};

}  // namespace com::quentyl::graphics
