#include "platform/app/FramePacer.h"

namespace platform {

void FramePacer::frameStarted(double now, double frameRate) {
  double period = frameRate > 0 ? 1.0 / frameRate : 0.0;
  if (!started_ || now - next_ >= period) {
    // The first frame, or more than a whole period late: start the schedule afresh.
    next_ = now + period;
  } else {
    next_ += period;
  }
  started_ = true;
}

}  // namespace platform
