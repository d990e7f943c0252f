#pragma once
// Timed chains as data: a cut-scene, a chase, a death is a table of rows (time, action)
// run on the engine's timed tasks, one mechanism for every room.
//
//   constexpr Step FIRE[] = {
//       {2000, fadeTo(sceneActor(10), 1, 1)},
//       {3000, line("It worked! The wood has caught fire!")},
//       {3300, counter(12)},
//   };
//   runTimeline(*this, FIRE);
//
// `at` is the row's time in milliseconds from the chain's start, as the room's text
// gives it. Each time is reached by a task that the step before it schedules when it
// runs (by default the step of the previous time in the table; `from` names another
// time, which lets one step schedule several: a finale's count, music and switch all
// timed from the kill). Consecutive rows of one time and one `from` run in one task in
// table order; rows at time 0 run at once. A step whose first row is `guarded` does
// nothing at all while a scene transition runs, so the chain ends when the player
// leaves the room.
//
// The tasks belong to no actor, so a pause holds the chain (a paused engine does not
// count them down) and a scene change drops it; they hold the room script weakly. A
// chain can also be cancelled (a chase death stops the room's chase). As each link is
// scheduled during the engine's pass over the tasks, it is counted down in that pass
// already and lands one 10 ms step before the sum of the delays.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
