// Timed tasks as the engine's step walks them: delays and intervals counted in 10 ms
// steps with the remainder kept, removal in the walk that finishes a task, tasks added
// during the walk, and waiting while paused (a task of no actor waits while the engine
// is paused; a task of an actor waits while that actor is paused).

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;
using engine_testing::EngineHarness;
using engine_testing::Traces;

namespace {

// Runs steps 1..n and returns the steps in which the counter grew.
std::vector<int> firingSteps(EngineHarness& h, const std::shared_ptr<int>& runs, int n) {
  std::vector<int> out;
  for (int step = 1; step <= n; ++step) {
    int before = *runs;
    h.engine->update(Engine::STEP_SIZE);
    if (*runs > before) out.push_back(step);
  }
  return out;
}

rt::FunctionPtr counting(const std::shared_ptr<int>& runs) {
  return rt::fn([runs](std::shared_ptr<TimedTask>) { ++*runs; });
}

std::shared_ptr<com::quentyl::models::Actor> lantern(EngineHarness& h) {
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  return h.engine->createActorOfType(type, 100, 100, h.engine->getTopLayer());
}

}  // namespace

TEST(TimedTask, DelaysAndIntervalsCountInSteps) {
  EngineHarness h;
  auto later = std::make_shared<int>(0), periodic = std::make_shared<int>(0);
  Script::runLater(25, counting(later));
  Script::runPeriodically(15, counting(periodic));
  std::vector<int> laterSteps, periodicSteps;
  for (int step = 1; step <= 9; ++step) {
    int l = *later, p = *periodic;
    h.engine->update(10);
    if (*later > l) laterSteps.push_back(step);
    if (*periodic > p) periodicSteps.push_back(step);
  }
  EXPECT_EQ(laterSteps, std::vector<int>{3});
  EXPECT_EQ(periodicSteps, (std::vector<int>{2, 3, 5, 6, 8, 9}));
  EXPECT_EQ(h.engine->tasks->length(), 1);  // the one-shot task was dropped
}

TEST(TimedTask, TasksOfNoActorWaitWhileTheEngineIsPaused) {
  EngineHarness h;
  auto runs = std::make_shared<int>(0);
  Script::runLater(30, counting(runs));
  h.engine->update(10);
  Script::pauseAll();
  EXPECT_TRUE(firingSteps(h, runs, 5).empty());
  Script::unpauseAll();
  EXPECT_EQ(firingSteps(h, runs, 3), std::vector<int>{2});  // 20 ms were left
}

TEST(TimedTask, TasksOfAnActorFollowTheActorNotTheEngine) {
  EngineHarness h;
  auto actor = lantern(h);
  ASSERT_TRUE(actor);
  auto runs = std::make_shared<int>(0);
  Script::runLater(20, counting(runs), actor);
  Script::pauseAll();
  EXPECT_EQ(firingSteps(h, runs, 2), std::vector<int>{2});

  auto waiting = std::make_shared<int>(0);
  Script::runLater(10, counting(waiting), actor);
  actor->pause();
  EXPECT_TRUE(firingSteps(h, waiting, 3).empty());
  actor->unpause();
  EXPECT_EQ(firingSteps(h, waiting, 1), std::vector<int>{1});

  auto never = std::make_shared<int>(0);
  auto task = Script::runLater(10, counting(never), actor);
  actor->dying = true;
  h.engine->update(10);
  EXPECT_EQ(*never, 0);
  EXPECT_TRUE(task->done);
  EXPECT_FALSE(h.engine->tasks->contains(rt::Value(task)));
}

TEST(TimedTask, TheWalkRemovesFinishedTasksInPlaceAndReachesTasksAddedDuringIt) {
  EngineHarness h;
  std::vector<std::string> order;
  auto note = [&order](const std::string& name) {
    return rt::fn([&order, name](std::shared_ptr<TimedTask>) { order.push_back(name); });
  };
  Script::runLater(10, rt::fn([&order, note](std::shared_ptr<TimedTask>) {
                     order.push_back("a");
                     Script::runLater(0, note("added"));
                   }));
  Script::runLater(10, note("b"));
  auto stopped = Script::runLater(10, note("never"));
  stopped->done = true;
  h.engine->update(10);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "added"}));
  EXPECT_EQ(h.engine->tasks->length(), 0);
}

TEST(TimedTask, ARepeatingTaskStopsWhenItsBodyClearsRepeats) {
  EngineHarness h;
  auto runs = std::make_shared<int>(0);
  Script::runPeriodically(10, rt::fn([runs](std::shared_ptr<TimedTask> t) {
                            if (++*runs == 2) t->repeats = false;
                          }));
  auto setsDone = std::make_shared<int>(0);
  Script::runPeriodically(10, rt::fn([setsDone](std::shared_ptr<TimedTask> t) {
                            ++*setsDone;
                            t->done = true;  // overwritten after the body: it keeps repeating
                          }));
  for (int i = 0; i < 4; ++i) h.engine->update(10);
  EXPECT_EQ(*runs, 2);
  EXPECT_EQ(*setsDone, 4);
}

TEST(TimedTask, RemoveTaskTakesTheFirstOccurrenceOnly) {
  EngineHarness h;
  auto task = std::make_shared<TimedTask>(rt::fn([] {}), 10, false, nullptr);
  h.engine->addTask(task);
  h.engine->addTask(task);
  h.engine->removeTask(task);
  EXPECT_EQ(h.engine->tasks->length(), 1);
  h.engine->removeTask(std::make_shared<TimedTask>());
  EXPECT_EQ(h.engine->tasks->length(), 1);
}

// A body that takes out a task before its own (by removing it, or by recycling the
// actor that owns it) shifts the rest of the list down: no task may be dropped in the
// finished one's place, and none may miss its turn.
TEST(TimedTask, ABodyRemovingAnEarlierTaskLosesNoOtherTask) {
  struct Case {
    const char* what;
    bool repeating;    // the remover keeps running after its body
    bool byRecycling;  // the earlier task goes with its actor, else by removeTask
  } cases[] = {
      {"one-shot remover recycles the owner of an earlier task", false, true},
      {"one-shot remover removes an earlier task", false, false},
      {"repeating remover recycles the owner of an earlier task", true, true},
      {"repeating remover removes an earlier task", true, false},
  };
  for (auto& c : cases) {
    EngineHarness h;
    auto owner = lantern(h);
    ASSERT_TRUE(owner);
    auto early = std::make_shared<int>(0), later = std::make_shared<int>(0);
    auto first = Script::runLater(100, counting(early), owner);
    auto body = rt::fn([&h, owner, first, c](std::shared_ptr<TimedTask>) {
      if (c.byRecycling)
        h.engine->recycleActor(owner);
      else
        h.engine->removeTask(first);
    });
    if (c.repeating)
      Script::runPeriodically(10, body);
    else
      Script::runLater(10, body);
    Script::runLater(10, counting(later));
    h.engine->update(Engine::STEP_SIZE);
    EXPECT_EQ(*later, 1) << c.what << ": the task after the remover runs in its own step";
    for (int i = 0; i < 20; ++i) h.engine->update(Engine::STEP_SIZE);
    EXPECT_EQ(*later, 1) << c.what;
    EXPECT_EQ(*early, 0) << c.what;
    EXPECT_FALSE(h.engine->tasks->contains(rt::Value(first))) << c.what;
  }
}

// Intervals of 0 or less run the body at every step, however negative; delays beyond
// the integer range stop at its end with a trace instead of wrapping round.
TEST(TimedTask, HostileIntervalsAndDelays) {
  EngineHarness h;
  Traces traces;
  auto everyStep = std::make_shared<int>(0);
  auto task = Script::runPeriodically(-1e9, counting(everyStep));
  EXPECT_EQ(firingSteps(h, everyStep, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_LE(task->timer, 0);

  auto far = std::make_shared<int>(0);
  auto distant = Script::runLater(3e9, counting(far));  // wraps to a negative delay if converted plainly
  EXPECT_EQ(distant->interval, 2147483647);
  EXPECT_TRUE(firingSteps(h, far, 3).empty());
  EXPECT_EQ(traces.count("runLater: 3000000000 is out of range, 2147483647 used"), 1);
  Script::runPeriodically(-1e12, counting(everyStep));
  EXPECT_EQ(traces.count("runPeriodically: -1000000000000 is out of range, -2147483648 used"), 1);
}
