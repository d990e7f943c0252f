#pragma once
// The first rows of the living room's chase, which the sample parlour's chase shares:
// the aunt appears at the back of the room and turns, the room's music fades and the
// chase music starts (time 0), the shared chase opening (the scare on her at 200 ms, the
// escape window at 2200 ms), and her first two approach steps, guarded, at 3200 and
// 4200 ms. Each chase goes on with its own steps and catch from 5200 ms.

#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"

namespace scripts::chases {

inline constexpr auto LIVING_CHASE_START = kit::rows(
    kit::at(0, kit::create(actor::Aunt, 294, -6, "Back", kit::CHASER)), kit::at(0, kit::toTop(kit::CHASER)),
    kit::at(0, kit::animate(kit::CHASER, "Standing")), kit::at(0, kit::grow(kit::CHASER, 0.4)),
    kit::at(0, kit::place(kit::CHASER, 294, -6)), kit::at(0, kit::spin(kit::CHASER, 20)),
    kit::at(0, kit::moveTo(kit::CHASER, 337, 11, 0.2)), kit::at(0, kit::fadeOut(1, 1.0)),
    kit::at(0, kit::play({sound::ChaseMusic, 2})), kit::chaseOpening({.x = 422, .y = 107}),
    kit::at(3200, kit::pose(kit::CHASER, {.scale = 0.45, .angle = 0, .x = 367, .y = 17}, {sound::AuntStepNear, 20}))
        .guarded(),
    kit::at(4200, kit::pose(kit::CHASER, {.scale = 0.5, .angle = 359, .x = 358, .y = 21, .layer = "Scene1"},
                            {sound::AuntStepFar, 13}))
        .guarded());
static_assert(LIVING_CHASE_START.size() == 18);

}  // namespace scripts::chases
