#pragma once
// The chase deaths in which the chaser is only heard coming: its cry on channel 12, two
// steps, then the catch. The stairs corridor and both upstairs corridors (the west and
// the east one) end a chase this way. Times are from the start of the death.

#include "game/ids/Sounds.h"
#include "game/kit/Chases.h"
#include "game/kit/Timeline.h"

namespace scripts::chases {

// The monster strikes with the slash effect and counts death cause 8.
inline constexpr kit::Finale UNSEEN_MONSTER_KILLS{
    .catchSound = sound::DeathBlow, .effect = "Slash", .cause = 8, .countedSound = sound::MonsterKillCount};
inline constexpr auto UNSEEN_MONSTER_DEATH =
    kit::timeline(kit::at(0, kit::play({sound::MonsterRoar, 12})), kit::at(1500, kit::play({sound::MonsterStep, 13})),
                  kit::at(1700, kit::play({sound::MonsterStep, 13})), kit::at(1900, kit::finale(UNSEEN_MONSTER_KILLS)));

// The aunt seizes the player and counts death cause 9.
inline constexpr kit::Finale UNSEEN_AUNT_KILLS{
    .catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};
inline constexpr auto UNSEEN_AUNT_DEATH =
    kit::timeline(kit::at(0, kit::play({sound::AuntShriek, 12})), kit::at(1500, kit::play({sound::AuntStepNear, 20})),
                  kit::at(1700, kit::play({sound::AuntStepFar, 13})), kit::at(2300, kit::finale(UNSEEN_AUNT_KILLS)));

}  // namespace scripts::chases
