#pragma once
// The chases and chase deaths that the living room (scene 22), the stairs corridor
// (scene 27) and the bedroom (scene 28) share, as the kit's tables (kit/Chases.h,
// kit/Timeline.h): each room runs its own chase and death from here.
//
// A chase starts with the aunt (type 67) at the back of the room; after the zoom scare
// the window opens (Cutscene false) for a few seconds, the guarded approach steps end
// the chain when the player has left, and the catch counts death cause 9.
//
// A death chooses its variant by the chase code in ChaseState: the monster (type 150,
// cause 8) for the low codes, the aunt (type 67, cause 9) for the high ones; two of the
// stairs corridor's variants show no chaser and kill with sounds alone. A code that
// the stairs corridor's table does not name takes the monster's variant 3 up to 100
// and the aunt's variant 4 above (or without a code), so a raised death always ends.

#include <span>

#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"

namespace scripts::chases {

// The chase codes that the rooms' own chases write.
inline constexpr double STAIRS_CHASE_CODE = 120;
inline constexpr double LIVING_CHASE_CODE = 105;

// The chase chains, from the event (time 0).
extern const std::span<const kit::Step> STAIRS_CHASE;
extern const std::span<const kit::Step> LIVING_CHASE;

// The deaths. The bedroom's has no entry test and keeps its choice in no field.
extern const kit::DeathPlan BEDROOM_DEATHS;
extern const kit::DeathPlan STAIRS_DEATHS;
extern const kit::DeathPlan LIVING_DEATHS;

}  // namespace scripts::chases
