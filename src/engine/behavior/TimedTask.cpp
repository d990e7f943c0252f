/*
 * A TimedTask counts its timer down by the elapsed time that update receives, and calls its
 * function with itself once the timer reaches 0 or less. A repeating task then adds its interval
 * back; any other task is marked done. A task tied to an actor ends when that actor is no longer
 * alive and waits while it is paused, while a task without one waits while the engine is paused.
 * The reflection table exposes its fields and update to the runtime.
 */
#include "engine/behavior/TimedTask.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "runtime/Error.h"

namespace com::quentyl::behavior {

namespace {
// The timer stops at the ends of its range instead of wrapping.
int32_t saturated(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

TimedTask::TimedTask(rt::FunctionPtr f, int32_t interval_, bool repeats_, std::shared_ptr<models::Actor> actor_)
    : toExecute(std::move(f)), interval(interval_), repeats(repeats_), actor(std::move(actor_)) {
  timer = interval;
  done = false;
}

void TimedTask::update(int32_t elapsed) {
  if (actor) {
    if (!actor->isAlive()) {
      done = true;
      return;
    }
    if (actor->isPaused()) return;
  } else if (Engine::engine && Engine::engine->isPaused()) {
    return;
  }
  // With timer 10 and elapsed 16 the timer becomes -6, the body runs, and a repeating interval of
  // 10 sets it to 4.
  timer = saturated(static_cast<int64_t>(timer) - elapsed);
  if (timer > 0) return;
  if (!toExecute) rt::throwText("TimedTask: no function to run");
  // shared_from_this requires that the task is already owned by a shared_ptr, as it is when made
  // by the Script schedulers.
  auto self = shared_from_this();
  (*toExecute)(rt::Value(self));
  done = !repeats;
  // An interval of 0 or less keeps the timer at or below 0: the body runs every step.
  if (repeats) timer = saturated(static_cast<int64_t>(timer) + interval);
}

RT_REFLECT(TimedTask, "com.quentyl.behavior.TimedTask", rt::Object) {
  c.field("toExecute", &TimedTask::toExecute)
      .field("interval", &TimedTask::interval)
      .field("repeats", &TimedTask::repeats)
      .field("actor", &TimedTask::actor)
      .field("timer", &TimedTask::timer)
      .field("done", &TimedTask::done)
      .field("actorCreateTime", &TimedTask::actorCreateTime)
      .method("update", &TimedTask::update);
}

}  // namespace com::quentyl::behavior
