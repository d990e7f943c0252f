#pragma once
// When the next frame is due at a frame rate: frames follow one another at the rate's
// period; a frame that comes late moves the schedule instead of causing a burst of
// frames to catch up. Times are in seconds of the platform clock.

namespace platform {

class FramePacer {
 public:
  // Whether a frame is due at the time (always true before the first frame).
  bool due(double now) const { return !started_ || now >= next_; }
  // Seconds until the next frame is due (0 when it is due).
  double remaining(double now) const { return due(now) ? 0.0 : next_ - now; }
  // Records a frame that started at the time, at the given rate (frames a second; 0 or
  // less: as fast as possible).
  void frameStarted(double now, double frameRate);

 private:
  bool started_ = false;
  double next_ = 0;
};

}  // namespace platform
