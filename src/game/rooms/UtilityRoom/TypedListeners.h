#pragma once
// Listeners that hand their body the room's typed script, as kit::later does for a
// one-shot step: each holds the script weakly and does nothing once it is gone, so the
// room never builds a weak pointer itself. To fold into kit/Behaviours.h beside
// drawWhileEnabled and onMouseWhileEnabled.

#include <cstdint>
#include <memory>
#include <utility>

#include "game/kit/Behaviours.h"

namespace scripts::utility_room {

// body(script, g) on every drawing while the behaviour is enabled and the script lives.
template <class S, class F>
void drawWhileEnabledOf(S& script, F body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  kit::drawWhileEnabled(script, [weak, body = std::move(body)](com::quentyl::graphics::G& g) mutable {
    if (auto self = weak.lock()) body(*self, g);
  });
}

// body(script, mouse state) for the actor or region while the behaviour is enabled and
// the script lives (the states as kit::onMouseWhileEnabled gives them).
template <class S, class F>
void onMouseWhileEnabledOf(S& script, const kit::ActorPtr& actor, F body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  kit::onMouseWhileEnabled(script, actor, [weak, body = std::move(body)](int32_t state) mutable {
    if (auto self = weak.lock()) body(*self, state);
  });
}

}  // namespace scripts::utility_room
