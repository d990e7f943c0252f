#pragma once
// What every designed behaviour does the same way:
//
// - Periodic tasks, drawing, mouse-over, mouse-release, region and property-change
//   listeners that test the behaviour's enabled flag at every call and do nothing while
//   it is off (everyWhileEnabled, drawWhileEnabled, onMouseWhileEnabled,
//   onReleaseWhileEnabled, onEnterWhileEnabled, onExitWhileEnabled, onChangeWhileEnabled).
//   One-shot steps (later) run without that test. A scene behaviour's tasks have no
//   owner; an actor behaviour passes its actor so that they end with it.
// - Delayed work is written one way: later(script, ms, body) hands the body the script
//   when the time has come, and does nothing when the script is gone by then (its
//   scene was left, its actor recycled). The task holds the script weakly, so a body
//   never captures the script itself.
// - Every write to one of the behaviour's own attributes is announced to its
//   property-change listeners (assign).
//
// The functions hold the script weakly: a listener or task that outlives it does
// nothing.
//
// Each listener helper also takes a body whose first parameter is the script's own class,
// which it then receives, typed, while the script lives (as later does), so no body
// builds a weak pointer or captures the script:
//
//   everyWhileEnabled(*this, 1000, [](S& room, TimedTask&) { room.tickChaseClock(); });
//   onMouseWhileEnabled(*this, actor, [](S& room, int32_t state) { ... });
//   drawWhileEnabled(*this, [](S& room, G& g) { room.drawDigits(g); });
//   repeat(*this, 50, [](S& room, TimedTask& task) { ... });   // not gated by enabled
//   addMouseReleasedListener(scriptFn<>(*this, [](S& room) { ... }));  // any other

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/behavior/Script.h"
#include "runtime/Convert.h"
#include "runtime/Function.h"
#include "runtime/Value.h"

namespace com::quentyl {
namespace behavior {
class TimedTask;
}
namespace graphics {
class G;
}
}  // namespace com::quentyl

namespace scripts::kit {

using com::quentyl::behavior::Script;
using TaskPtr = std::shared_ptr<com::quentyl::behavior::TimedTask>;
using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

bool isEnabled(const Script& script);

TaskPtr everyWhileEnabled(Script& script, double intervalMs,
                          std::function<void(com::quentyl::behavior::TimedTask&)> body,
                          const ActorPtr& owner = nullptr);
// A one-shot step that needs nothing of a script (it holds nothing).
TaskPtr later(double delayMs, std::function<void()> body, const ActorPtr& owner = nullptr);
// A one-shot step of the script: body(script) after delayMs, while the script lives.
template <class S, class F>
TaskPtr later(S& script, double delayMs, F body, const ActorPtr& owner = nullptr) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  return later(
      delayMs,
      [weak, body = std::move(body)]() mutable {
        if (auto self = weak.lock()) body(*self);
      },
      owner);
}
// A when-drawing listener of the scene (no actor).
void drawWhileEnabled(Script& script, std::function<void(com::quentyl::graphics::G&)> body);
void onChangeWhileEnabled(Script& script, const std::string& field, std::function<void(const rt::Value&)> body);
// A mouse-over listener on the actor or region that hands the body the mouse state
// (1 entered, 2 over, 3 pressed, 4 held, 5 released, -1 left, 0 away) while the
// behaviour is enabled.
void onMouseWhileEnabled(Script& script, const ActorPtr& actor, std::function<void(int32_t)> body);
// A when-updated listener of the scene (every step) while the behaviour is enabled.
void everyStepWhileEnabled(Script& script, std::function<void()> body);
// A mouse-released listener of the scene (a release anywhere) while the behaviour is
// enabled.
void onReleaseWhileEnabled(Script& script, std::function<void()> body);
// A mouse-pressed listener of the scene (a press anywhere) while the behaviour is
// enabled.
void onPressWhileEnabled(Script& script, std::function<void()> body);
// Listeners of an actor entering or leaving the region while the behaviour is enabled;
// the body gets the actor. A null region registers nothing (the engine traces it).
void onEnterWhileEnabled(Script& script, const ActorPtr& region, std::function<void(const ActorPtr&)> body);
void onExitWhileEnabled(Script& script, const ActorPtr& region, std::function<void(const ActorPtr&)> body);

// ---- Bodies that get their typed script ----
// A callable that calls body(script, args...) while the script lives and does nothing
// once it is gone; it holds the script weakly. The one way a listener or task of any
// kind (tween completion, key state, mouse, timed task) reaches its script.
template <std::derived_from<Script> S, class F>
auto bound(S& script, F body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(script.shared_from_this());
  return [weak, body = std::move(body)](auto&&... args) mutable {
    if (auto self = weak.lock()) body(*self, std::forward<decltype(args)>(args)...);
  };
}

// An engine function taking A... (a store's load callback, a key-state or mouse listener
// added straight on the script) whose body gets its typed script, as bound's does:
// rt::fn needs the argument types spelled out, which bound's forwarding callable does
// not give it.
//
//   Script::loadGame("mySave", scriptFn<bool>(*this, [](S& self, bool ok) { ... }));
template <class... A, std::derived_from<Script> S, class F>
rt::FunctionPtr scriptFn(S& script, F body) {
  return rt::fn([call = bound(script, std::move(body))](A... args) mutable { call(args...); });
}

template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, com::quentyl::behavior::TimedTask&> TaskPtr
everyWhileEnabled(S& script, double intervalMs, F body, const ActorPtr& owner = nullptr) {
  return everyWhileEnabled(static_cast<Script&>(script), intervalMs,
                           std::function<void(com::quentyl::behavior::TimedTask&)>(bound(script, std::move(body))),
                           owner);
}
// A periodic task of the script that runs whether or not its behaviour is enabled.
TaskPtr repeat(Script& script, double intervalMs, std::function<void(Script&, com::quentyl::behavior::TimedTask&)> body,
               const ActorPtr& owner = nullptr);
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, com::quentyl::behavior::TimedTask&> TaskPtr repeat(S& script, double intervalMs, F body,
                                                                                   const ActorPtr& owner = nullptr) {
  std::function<void(Script&, com::quentyl::behavior::TimedTask&)> typed =
      [body = std::move(body)](Script& s, com::quentyl::behavior::TimedTask& task) mutable {
        body(static_cast<S&>(s), task);
      };
  return repeat(static_cast<Script&>(script), intervalMs, std::move(typed), owner);
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, com::quentyl::graphics::G&>
void drawWhileEnabled(S& script, F body) {
  drawWhileEnabled(static_cast<Script&>(script),
                   std::function<void(com::quentyl::graphics::G&)>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, const rt::Value&>
void onChangeWhileEnabled(S& script, const std::string& field, F body) {
  onChangeWhileEnabled(static_cast<Script&>(script), field,
                       std::function<void(const rt::Value&)>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, int32_t>
void onMouseWhileEnabled(S& script, const ActorPtr& actor, F body) {
  onMouseWhileEnabled(static_cast<Script&>(script), actor,
                      std::function<void(int32_t)>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&>
void everyStepWhileEnabled(S& script, F body) {
  everyStepWhileEnabled(static_cast<Script&>(script), std::function<void()>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&>
void onReleaseWhileEnabled(S& script, F body) {
  onReleaseWhileEnabled(static_cast<Script&>(script), std::function<void()>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&>
void onPressWhileEnabled(S& script, F body) {
  onPressWhileEnabled(static_cast<Script&>(script), std::function<void()>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, const ActorPtr&>
void onEnterWhileEnabled(S& script, const ActorPtr& region, F body) {
  onEnterWhileEnabled(static_cast<Script&>(script), region,
                      std::function<void(const ActorPtr&)>(bound(script, std::move(body))));
}
template <std::derived_from<Script> S, class F>
requires std::invocable<F&, S&, const ActorPtr&>
void onExitWhileEnabled(S& script, const ActorPtr& region, F body) {
  onExitWhileEnabled(static_cast<Script&>(script), region,
                     std::function<void(const ActorPtr&)>(bound(script, std::move(body))));
}

// member = value, then propertyChanged(field, value).
template <class T, class V>
void assign(Script& script, const std::string& field, T& member, V&& value) {
  member = std::forward<V>(value);
  script.propertyChanged(field, rt::Value(member));
}

}  // namespace scripts::kit
