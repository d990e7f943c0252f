#pragma once
// Listener helpers that hand the body its typed script, as kit::later<S> does for a
// delayed step: the listener holds the script weakly and does nothing once it is gone,
// so that no body captures the script or builds a weak pointer by hand.

#include <memory>
#include <utility>

#include "game/kit/Behaviours.h"

namespace scripts::book_shelf {

// body(script, mouse state) on the actor or region, while the behaviour is enabled.
template <class S, class F>
void onMouse(S& script, const kit::ActorPtr& actor, F body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  kit::onMouseWhileEnabled(script, actor, [weak, body = std::move(body)](int32_t state) mutable {
    if (auto self = weak.lock()) body(*self, state);
  });
}

// body(script) every step, while the behaviour is enabled.
template <class S, class F>
void everyStep(S& script, F body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  kit::everyStepWhileEnabled(script, [weak, body = std::move(body)]() mutable {
    if (auto self = weak.lock()) body(*self);
  });
}

}  // namespace scripts::book_shelf
