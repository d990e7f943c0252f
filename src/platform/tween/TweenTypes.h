#pragma once
// Small value types shared by the tween facility and its users.

#include <cstdint>
#include <functional>

namespace platform {

// Names one started tween. A default-made id names none (that is what a tween of
// duration 0 or less returns, since it is over when started).
struct TweenId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  explicit operator bool() const { return generation != 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

// Why a tween ended without reaching its end.
enum class TweenStop : uint8_t {
  Overwritten,  // a new tween of the same target took over its last property
  Stopped,      // stopped by a stop call
  TargetGone,   // its object was destroyed while it ran
};

using TweenSetter = std::function<void(double)>;
using TweenCallback = std::function<void()>;
using TweenStopCallback = std::function<void(TweenStop)>;

}  // namespace platform
