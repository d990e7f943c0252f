// Script statics: timed tasks.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptNumbers.h"
#include "engine/behavior/TimedTask.h"

namespace com::quentyl::behavior {

namespace {
// Both public schedulers come here; the interval is turned into a whole number by wholeFromScript,
// which is given the public method's name. Without an engine the task is still built and returned,
// but it is never added, so nothing updates it.
std::shared_ptr<TimedTask> add(double interval, const rt::FunctionPtr& f, bool repeats,
                               const std::shared_ptr<models::Actor>& actor) {
  auto task = std::make_shared<TimedTask>(f, wholeFromScript(interval, repeats ? "runPeriodically" : "runLater"),
                                          repeats, actor);
  if (Script::engine) Script::engine->addTask(task);
  return task;
}
}  // namespace

std::shared_ptr<TimedTask> Script::runLater(double delay, const rt::FunctionPtr& toExecute,
                                            const std::shared_ptr<models::Actor>& actor) {
  return add(delay, toExecute, false, actor);
}

std::shared_ptr<TimedTask> Script::runPeriodically(double interval, const rt::FunctionPtr& toExecute,
                                                   const std::shared_ptr<models::Actor>& actor) {
  return add(interval, toExecute, true, actor);
}

int32_t Script::getStepSize() { return Engine::STEP_SIZE; }

}  // namespace com::quentyl::behavior
