#pragma once
// Recognises swipes: a touch that travels at least minDistance stage pixels within
// maxDuration seconds of its begin. The recognizer watches the touches of the stage
// that its target is on when it is made, and dispatches one SwipeEvent (type "swipe")
// to the target per recognised touch, carrying the finger's movement from where the
// touch began. Destroying the recognizer stops it.
//
//   auto swipes = platform::SwipeGesture::attach(root);
//   root->addEventListener(platform::SwipeEvent::SWIPE, onSwipe);

#include <map>
#include <memory>

#include "platform/display/Stage.h"

namespace platform {

class SwipeGesture : public std::enable_shared_from_this<SwipeGesture> {
 public:
  // A recognizer for the target; it recognises nothing when the target is not on a
  // stage.
  static std::shared_ptr<SwipeGesture> attach(const DisplayObjectPtr& target);
  ~SwipeGesture();
  SwipeGesture(const SwipeGesture&) = delete;
  SwipeGesture& operator=(const SwipeGesture&) = delete;

  double minDistance = 30;
  double maxDuration = 0.5;

 private:
  explicit SwipeGesture(const DisplayObjectPtr& target);
  void onTouch(Event& event);

  struct Track {
    double x = 0, y = 0;
    double startTime = 0;
    bool recognised = false;
  };

  std::weak_ptr<DisplayObject> target_;
  std::weak_ptr<Stage> stage_;
  rt::FunctionPtr listener_;
  std::map<int32_t, Track> touches_;
};

using SwipeGesturePtr = std::shared_ptr<SwipeGesture>;

}  // namespace platform
