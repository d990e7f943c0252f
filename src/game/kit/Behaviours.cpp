/*
 * Wraps the engine's periodic tasks, delays and listeners so each callback reaches its script only
 * through a weak pointer. Each wrapper turns the script into a weak_ptr and registers an rt::fn
 * closure that locks it at call time. The WhileEnabled closures also require the behaviour to be
 * enabled, repeat requires only a live script, and the script-free later requires neither.
 */
#include "game/kit/Behaviours.h"

#include <utility>

#include "engine/behavior/Behavior.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "runtime/Function.h"

namespace scripts::kit {

using com::quentyl::behavior::TimedTask;
using com::quentyl::graphics::G;

namespace {

// The script must already be owned by a shared_ptr; shared_from_this throws std::bad_weak_ptr
// otherwise, so these helpers cannot be called from a constructor.
std::weak_ptr<Script> weakOf(Script& script) { return std::static_pointer_cast<Script>(script.shared_from_this()); }

// The script while it lives and its behaviour is enabled.
std::shared_ptr<Script> enabledScript(const std::weak_ptr<Script>& weak) {
  auto script = weak.lock();
  // Locking before the test keeps isEnabled from reading a destroyed script.
  return script && isEnabled(*script) ? script : nullptr;
}

}  // namespace

bool isEnabled(const Script& script) {
  // A script with no wrapper counts as disabled.
  auto wrapper = script.getWrapper();
  return wrapper && wrapper->enabled;
}

TaskPtr everyWhileEnabled(Script& script, double intervalMs, std::function<void(TimedTask&)> body,
                          const ActorPtr& owner) {
  auto weak = weakOf(script);
  return Script::runPeriodically(intervalMs,
                                 rt::fn([weak, body = std::move(body)](const std::shared_ptr<TimedTask>& task) {
                                   // A null task skips the body, as does a dead or disabled
                                   // script; the test runs on every tick, so disabling silences
                                   // the body while the task itself keeps running.
                                   if (task && enabledScript(weak)) body(*task);
                                 }),
                                 owner);
}

TaskPtr repeat(Script& script, double intervalMs, std::function<void(Script&, TimedTask&)> body,
               const ActorPtr& owner) {
  auto weak = weakOf(script);
  return Script::runPeriodically(intervalMs,
                                 rt::fn([weak, body = std::move(body)](const std::shared_ptr<TimedTask>& task) {
                                   // Only liveness is tested; self stays locked for the whole
                                   // call, so the script cannot vanish while the body runs.
                                   if (auto self = weak.lock(); self && task) body(*self, *task);
                                 }),
                                 owner);
}

TaskPtr later(double delayMs, std::function<void()> body, const ActorPtr& owner) {
  // The task's argument is ignored and no script is captured, so the body runs whenever the delay
  // elapses.
  return Script::runLater(delayMs, rt::fn([body = std::move(body)](const rt::Value&) { body(); }), owner);
}

void drawWhileEnabled(Script& script, std::function<void(G&)> body) {
  auto weak = weakOf(script);
  script.addWhenDrawingListener(nullptr, rt::fn([weak, body = std::move(body)](const std::shared_ptr<G>& g) {
                                  // A null graphics context skips the body.
                                  if (g && enabledScript(weak)) body(*g);
                                }));
}

void onChangeWhileEnabled(Script& script, const std::string& field, std::function<void(const rt::Value&)> body) {
  auto weak = weakOf(script);
  script.addPropertyChangeListener(field, rt::Value(), rt::fn([weak, body = std::move(body)](const rt::Value& value) {
                                     if (enabledScript(weak)) body(value);
                                   }));
}

void onMouseWhileEnabled(Script& script, const ActorPtr& actor, std::function<void(int32_t)> body) {
  auto weak = weakOf(script);
  // The mouse state reaches the body unchanged.
  script.addMouseOverActorListener(actor, rt::fn([weak, body = std::move(body)](int32_t state) {
                                     if (enabledScript(weak)) body(state);
                                   }));
}

void everyStepWhileEnabled(Script& script, std::function<void()> body) {
  auto weak = weakOf(script);
  script.addWhenUpdatedListener(nullptr, rt::fn([weak, body = std::move(body)] {
                                  if (enabledScript(weak)) body();
                                }));
}

void onReleaseWhileEnabled(Script& script, std::function<void()> body) {
  auto weak = weakOf(script);
  script.addMouseReleasedListener(rt::fn([weak, body = std::move(body)] {
    if (enabledScript(weak)) body();
  }));
}

void onPressWhileEnabled(Script& script, std::function<void()> body) {
  auto weak = weakOf(script);
  script.addMousePressedListener(rt::fn([weak, body = std::move(body)] {
    if (enabledScript(weak)) body();
  }));
}

void onEnterWhileEnabled(Script& script, const ActorPtr& region, std::function<void(const ActorPtr&)> body) {
  auto weak = weakOf(script);
  script.addActorEntersRegionListener(region, rt::fn([weak, body = std::move(body)](const ActorPtr& actor) {
                                        if (enabledScript(weak)) body(actor);
                                      }));
}

void onExitWhileEnabled(Script& script, const ActorPtr& region, std::function<void(const ActorPtr&)> body) {
  auto weak = weakOf(script);
  script.addActorExitsRegionListener(region, rt::fn([weak, body = std::move(body)](const ActorPtr& actor) {
                                       if (enabledScript(weak)) body(actor);
                                     }));
}

}  // namespace scripts::kit
