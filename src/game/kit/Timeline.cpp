/*
 * Turns a table of timed rows into a tree of steps and runs it against a shared cancel flag.
 * planOf groups consecutive rows of one time and one origin, links each group to the latest
 * earlier group at its origin time, and records problems. runTimeline schedules the root groups;
 * each group, when it runs, performs its rows and then schedules its children by the difference in
 * time. The same plan also serves the checks timelineProblems and linksOf.
 */
#include "game/kit/Timeline.h"

#include <utility>

#include "engine/behavior/Script.h"
#include "game/kit/Behaviours.h"
#include "runtime/Trace.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

namespace {

// The table cut into steps: consecutive rows of one time and one `from`, each step
// knowing the steps it schedules when it runs.
struct Plan {
  // One step: the rows from first to first+count-1, run at time at, once the group at time from
  // has run.
  struct Group {
    int32_t at = 0;
    int32_t from = 0;
    size_t first = 0, count = 0;
    // guarded is taken from the group's first row only; rows merged in later do not change it.
    bool guarded = false;
    // The number of delayed hops from the start to this step; each link whose at is greater than
    // its from adds one.
    int32_t links = 0;
    std::vector<size_t> next{};
  };
  std::vector<Step> rows;
  std::vector<Group> groups;
  std::vector<size_t> starts;  // scheduled by the chain's start
  std::vector<std::string> problems;
};

Plan planOf(std::span<const Step> steps) {
  Plan plan;
  plan.rows.assign(steps.begin(), steps.end());
  // The time of the latest step, and the time of the step before it (0: the start).
  int32_t lastAt = 0, beforeLast = 0;
  for (size_t i = 0; i < plan.rows.size(); ++i) {
    const Step& row = plan.rows[i];
    const bool sameTime = !plan.groups.empty() && row.at == lastAt;
    // An explicit from is kept. PREVIOUS means the time before this row's: for a row sharing the
    // latest time, the time before that one; otherwise the latest time.
    const int32_t from = row.from != PREVIOUS ? row.from : sameTime ? beforeLast : lastAt;
    // A row joins the open group only when it shares both the time and the origin; for example,
    // two rows at 10, both from 0, make one group of two.
    if (sameTime && plan.groups.back().from == from) {
      ++plan.groups.back().count;
      continue;
    }
    if (!sameTime) {
      // The first group has no earlier time, so beforeLast stays 0.
      beforeLast = plan.groups.empty() ? 0 : lastAt;
      lastAt = row.at;
    }
    plan.groups.push_back({row.at, from, i, 1, row.guarded});
  }
  // Each step is scheduled by the latest earlier step of its `from` time, or by the start.
  for (size_t g = 0; g < plan.groups.size(); ++g) {
    auto& group = plan.groups[g];
    size_t parent = plan.groups.size();
    // The search runs backwards, so when two groups share the origin time the later one becomes
    // the parent.
    for (size_t p = g; p-- > 0;)
      if (plan.groups[p].at == group.from) {
        parent = p;
        break;
      }
    // A step earlier than its origin is recorded as a problem but still linked, and schedule then
    // runs it without delay.
    if (group.at < group.from)
      plan.problems.push_back("the step at " + std::to_string(group.at) + " comes before the step at " +
                              std::to_string(group.from) + " that schedules it");
    if (parent < plan.groups.size()) {
      plan.groups[parent].next.push_back(g);
      // Rows at 0, 10, 10 and 25 (the last from 0) give a start group at 0 with 0 links, and
      // groups at 10 and 25 that both hang off it with 1 link each.
      group.links = plan.groups[parent].links + (group.at > group.from ? 1 : 0);
    } else if (group.from == 0) {
      plan.starts.push_back(g);
      group.links = group.at > 0 ? 1 : 0;
    } else {
      plan.problems.push_back("the step at " + std::to_string(group.at) + " waits for a step at " +
                              std::to_string(group.from) + " that the table does not have");
    }
  }
  return plan;
}

void runGroup(Script& room, const std::shared_ptr<const Plan>& plan, size_t g, const ChainPtr& chain);

void schedule(Script& room, const std::shared_ptr<const Plan>& plan, size_t g, int32_t since, const ChainPtr& chain) {
  const int32_t delay = plan->groups[g].at - since;
  // A delay of zero or less runs the group within this call, so its children run depth first,
  // before its later siblings are scheduled.
  if (delay <= 0) {
    runGroup(room, plan, g, chain);
    return;
  }
  // The lambda holds the shared plan and chain, which keeps both alive until the delayed run, and
  // runs on the script that later passes in.
  later(room, delay, [plan, g, chain](Script& script) { runGroup(script, plan, g, chain); });
}

void runGroup(Script& room, const std::shared_ptr<const Plan>& plan, size_t g, const ChainPtr& chain) {
  const auto& group = plan->groups[g];
  // cancelled is checked on entry and before each row, so a row that cancels the chain stops the
  // rest of its group and all of its children.
  if (chain->cancelled) return;
  // A guarded step that comes due during a scene transition is dropped, together with every step
  // it would have scheduled.
  if (group.guarded && Script::isTransitioning()) return;
  for (size_t i = group.first; i < group.first + group.count; ++i) {
    if (chain->cancelled) return;
    perform(room, plan->rows[i].action, chain);
  }
  for (size_t next : group.next) schedule(room, plan, next, group.at, chain);
}

}  // namespace

ChainPtr runTimeline(Script& room, std::span<const Step> steps, ChainPtr chain) {
  // When a chain is passed in, the new timeline shares that chain's cancel flag; otherwise a new
  // chain is made.
  if (!chain) chain = std::make_shared<Chain>();
  auto plan = std::make_shared<const Plan>(planOf(steps));
  // Problems are only traced; the linked groups still run.
  for (const auto& problem : plan->problems) RT_TRACE("Timeline: " + problem);
  for (size_t g : plan->starts) schedule(room, plan, g, 0, chain);
  return chain;
}

void cancel(const ChainPtr& chain) {
  if (chain) chain->cancelled = true;
}

std::vector<std::string> timelineProblems(std::span<const Step> steps) { return planOf(steps).problems; }

std::vector<int32_t> linksOf(std::span<const Step> steps) {
  const Plan plan = planOf(steps);
  std::vector<int32_t> links(plan.rows.size(), 0);
  for (const auto& group : plan.groups)
    for (size_t i = group.first; i < group.first + group.count; ++i) links[i] = group.links;
  return links;
}

std::vector<int32_t> rowTimes(std::span<const Step> steps, Op op) {
  std::vector<int32_t> times;
  // Collects the at times of the rows with the given op, in table order, keeping duplicates.
  for (const auto& row : steps)
    if (row.action->op == op) times.push_back(row.at);
  return times;
}

}  // namespace scripts::kit
