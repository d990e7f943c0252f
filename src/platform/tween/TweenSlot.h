#pragma once
// The record of one tween inside the facility: what a builder fills (TweenSpec) and
// the running state kept beside it (TweenSlot). Not for use outside the facility.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Easing.h"
#include "platform/tween/TweenTypes.h"
#include "runtime/Object.h"

namespace platform {

struct TweenProperty {
  std::string name;
  double from = 0;
  double to = 0;
  TweenSetter set;   // empty: the target object's field of this name
  bool live = true;  // false once stopped or overwritten
};

struct TweenSpec {
  rt::Object* object = nullptr;  // for field properties; null for setter-only targets
  const void* key = nullptr;
  double duration = 0;
  EaseFunction ease = easeFunction(kDefaultEase);
  bool overwrite = true;
  std::vector<TweenProperty> props;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  TweenStopCallback onStop;
};

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

struct TweenSlot : TweenSpec {
  std::weak_ptr<rt::Object> watch;  // set when the object is owned by a shared pointer
  bool watched = false;
  bool live = false;
  bool paused = false;
  uint32_t generation = 0;
  uint32_t liveProps = 0;
  double startTime = 0;
  double pausedAt = 0;
  uint32_t prev = kNoSlot;  // the target's tweens, in start order
  uint32_t next = kNoSlot;
  uint32_t link = kNoSlot;  // free list, deferred-release list or list of ended tweens
};

}  // namespace platform
