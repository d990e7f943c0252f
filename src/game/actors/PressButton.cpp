/*
 * Small helpers the menu buttons build on: a per-state mouse listener, the press pulse, the
 * reported pressed flag and an animation change that does nothing without an actor.
 */
#include "game/actors/PressButton.h"

#include <utility>

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

void PressButton::onState(int32_t state, std::function<void()> body) {
  kit::onMouseWhileEnabled(*this, actor, [state, body = std::move(body)](int32_t now) {
    // Every mouse state reaches the listener; only the state asked for runs body.
    if (now == state) body();
  });
}

void PressButton::grow(double scale) {
  if (actor) actor->growTo(scale, scale, 0.1, platform::easingValue(platform::Ease::Linear));
}

void PressButton::setPressed(bool pressed) { kit::assign(*this, "_Pressed", _Pressed, pressed); }

void PressButton::setAnimation(const char* name) {
  if (actor) actor->setAnimation(name);
}

}  // namespace scripts
