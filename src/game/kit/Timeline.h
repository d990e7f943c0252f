#pragma once
// Timed chains as data: a cut-scene, a chase, a death is a table of rows (time, action)
// run on the engine's timed tasks, one mechanism for every room.
//
//   constexpr auto FIRE = timeline(
//       at(2000, fadeTo(sceneActor(10), 1, 1)),
//       at(3000, line("It worked! The wood has caught fire!")),
//       after(300, counter(12)));
//   runTimeline(*this, FIRE);
//
// Each row's time is kept in a Step as milliseconds from the chain's start, as the
// room's text gives it (`after` rows are added up when the table is made). Each time is
// reached by a task that the step before it schedules when it runs (by default the step
// of the previous time in the table; `from` names another time, which lets one step
// schedule several: a finale's count, music and switch all timed from the kill).
// Consecutive rows of one time and one `from` run in one task in table order; rows at
// time 0 run at once. A step whose first row is `guarded` does nothing at all while a
// scene transition runs, so the chain ends when the player leaves the room.
//
// The tasks belong to no actor, so a pause holds the chain (a paused engine does not
// count them down) and a scene change drops it; they hold the room script weakly. A
// chain can also be cancelled (a chase death stops the room's chase). As each link is
// scheduled during the engine's pass over the tasks, it is counted down in that pass
// already and lands one 10 ms step before the sum of the delays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "game/kit/Joined.h"
#include "game/kit/RoomActions.h"

namespace scripts::kit {

inline constexpr int32_t PREVIOUS = -1;
inline constexpr bool GUARDED = true;

struct Step {
  int32_t at = 0;
  Do action{};
  int32_t from = PREVIOUS;
  bool guarded = false;
};

// ---- Rows with a named time base ----
// A chain written with `timeline(...)` names each row's time base:
//
//   constexpr auto FIRE = timeline(
//       at(2000, fadeTo(sceneActor(10), 1, 1)),    // 2000 ms from the chain's start
//       after(1000, line("It worked!")),            // 1000 ms after the row before (3000)
//       after(0, counter(12)),                      // with the row before (3000)
//       at(3700, pose(CHASER, {.x = 1})).guarded(), // ends the chain once the player left
//       at(4000, finale(F)).from(3000));            // scheduled by the step at 3000
//
// The result is the table of Steps above (every time from the chain's start), so moving
// a row written with `at` never shifts its time. `.from(t)` names the time of the step
// that schedules the row (an earlier time of the table), as Step::from does.
struct Row {
  int32_t ms = 0;
  bool sincePrevious = false;
  Do action{};
  int32_t fromTime = PREVIOUS;
  bool isGuarded = false;

  constexpr Row from(int32_t time) const {
    Row r = *this;
    r.fromTime = time;
    return r;
  }
  constexpr Row guarded() const {
    Row r = *this;
    r.isGuarded = true;
    return r;
  }
};
// The row `ms` milliseconds from the chain's start.
constexpr Row at(int32_t ms, Do action) { return {ms, false, action}; }
// The row `ms` milliseconds after the time of the row before it (from the start for the
// first row).
constexpr Row after(int32_t ms, Do action) { return {ms, true, action}; }

// Rows and groups of rows joined into one group, for a shared part of several chains
// (kept as rows, so each chain's `timeline` places it among its own).
template <class... Parts>
constexpr auto rows(const Parts&... parts) {
  return joined<Row>(parts...);
}

// The rows (and groups of rows, such as chaseOpening's) as one table of Steps.
template <class... Parts>
constexpr auto timeline(const Parts&... parts) {
  const auto joined = rows(parts...);
  std::array<Step, std::tuple_size_v<decltype(joined)>> steps{};
  int32_t previous = 0;
  for (size_t i = 0; i < joined.size(); ++i) {
    const Row& row = joined[i];
    const int32_t time = row.sincePrevious ? previous + row.ms : row.ms;
    steps[i] = Step{time, row.action, row.fromTime, row.isGuarded};
    previous = time;
  }
  return steps;
}

struct Chain {
  bool cancelled = false;
};
using ChainPtr = std::shared_ptr<Chain>;

// Starts the chain in the room: the rows at 0 at once, the others as their times come.
// The rows are copied, so a table may be built at run time. Joins `chain` when given
// (its cancellation stops these steps too); returns the chain.
ChainPtr runTimeline(com::quentyl::behavior::Script& room, std::span<const Step> steps, ChainPtr chain = nullptr);
// The chain's steps still to come do nothing.
void cancel(const ChainPtr& chain);

// What is wrong with a table: a `from` that names no earlier time, a row earlier than
// the step that schedules it. Empty for a sound table.
std::vector<std::string> timelineProblems(std::span<const Step> steps);

// The number of tasks that lead to each row from the chain's start (0 for the rows at
// start). A row lands 10 ms before its time for each link after the first (see above).
std::vector<int32_t> linksOf(std::span<const Step> steps);

// The times of the rows that do `op`, in table order (for tests and tools).
std::vector<int32_t> rowTimes(std::span<const Step> steps, Op op);

}  // namespace scripts::kit
