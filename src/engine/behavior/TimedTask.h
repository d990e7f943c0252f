#pragma once
// A function run once after a delay or repeatedly at an interval, counted down by the
// engine's fixed steps. A task may belong to an actor: it ends when the actor dies and
// waits while the actor is paused. A task of no actor waits while the engine is paused.
// A repeating task keeps its remainder, so intervals that are not multiples of the step
// average out.

#include <cstdint>
#include <memory>

#include "runtime/Function.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::behavior {

class TimedTask : public rt::Object {
  RT_OBJECT(TimedTask)
 public:
  TimedTask() = default;
  TimedTask(rt::FunctionPtr toExecute, int32_t interval, bool repeats, std::shared_ptr<models::Actor> actor);

  // Advances the task by elapsed milliseconds and runs its body (with the task as its
  // argument) when it comes due.
  virtual void update(int32_t elapsed);

  rt::FunctionPtr toExecute;
  int32_t interval = 0;
  bool repeats = false;
  std::shared_ptr<models::Actor> actor;
  int32_t timer = 0;
  bool done = false;
  double actorCreateTime = 0;
};

using TimedTaskPtr = std::shared_ptr<TimedTask>;

}  // namespace com::quentyl::behavior
