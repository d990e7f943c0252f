#pragma once
// A periodic task that hands its body the room's typed script, as kit::later does for a
// one-shot step: the task holds the script weakly and does nothing once it is gone, so
// the room never builds a weak pointer itself. To fold into kit/Behaviours.h beside
// everyWhileEnabled.

#include <memory>
#include <utility>

#include "game/kit/Behaviours.h"

namespace scripts::dining_room {

// body(script) every intervalMs while the behaviour is enabled and the script lives.
template <class S, class F>
kit::TaskPtr everyWhileEnabledOf(S& script, double intervalMs, F body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  return kit::everyWhileEnabled(script, intervalMs, [weak, body = std::move(body)](auto&) mutable {
    if (auto self = weak.lock()) body(*self);
  });
}

}  // namespace scripts::dining_room
