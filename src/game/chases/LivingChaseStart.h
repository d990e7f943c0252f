#pragma once
// The first rows of the living room's chase, which the sample parlour's chase shares:
// the aunt appears at the back of the room and turns, the room's music fades and the
// chase music starts (time 0), the shared chase opening (the scare on her at 200 ms, the
// escape window at 2200 ms), and her first two approach steps, guarded, at 3200 and
// 4200 ms. Each chase goes on with its own steps and catch from 5200 ms.

#include <array>
#include <cstddef>

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"

namespace scripts::chases {

namespace detail {
constexpr std::array<kit::Row, 18> livingChaseStart() {
  using namespace kit;
  const std::array<Row, 9> appears{
      at(0, create(actor::Aunt, 294, -6, "Back", CHASER)),
      at(0, toTop(CHASER)),
      at(0, animate(CHASER, "Standing")),
      at(0, grow(CHASER, 0.4)),
      at(0, place(CHASER, 294, -6)),
      at(0, spin(CHASER, 20)),
      at(0, moveTo(CHASER, 337, 11, 0.2)),
      at(0, fadeOut(1, 1.0)),
      at(0, play({sound::ChaseMusic, 2})),
  };
  const std::array<Row, 7> opening = chaseOpening({.x = 422, .y = 107});
  const std::array<Row, 2> approach{
      at(3200, pose(CHASER, {.scale = 0.45, .angle = 0, .x = 367, .y = 17}, {sound::AuntStepNear, 20})).guarded(),
      at(4200,
         pose(CHASER, {.scale = 0.5, .angle = 359, .x = 358, .y = 21, .layer = "Scene1"}, {sound::AuntStepFar, 13}))
          .guarded(),
  };
  std::array<Row, 18> rows{};
  size_t next = 0;
  for (const Row& row : appears) rows[next++] = row;
  for (const Row& row : opening) rows[next++] = row;
  for (const Row& row : approach) rows[next++] = row;
  return rows;
}
}  // namespace detail

inline constexpr std::array<kit::Row, 18> LIVING_CHASE_START = detail::livingChaseStart();

}  // namespace scripts::chases
