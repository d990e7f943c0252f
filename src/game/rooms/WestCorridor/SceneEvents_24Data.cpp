// The west corridor's chase death: the chaser is only heard coming. Codes up to 100
// bring the monster, the others (or none) the aunt. Times are from the start.

#include "game/rooms/WestCorridor/SceneEvents_24.h"

#include "game/ids/Sounds.h"

namespace scripts {

using namespace kit;

namespace {

// Each death opens with the chaser's cry on channel 12 (995 the monster's, 1198 the aunt's).
constexpr Finale MONSTER_KILLS{
    .catchSound = sound::DeathBlow, .effect = "Slash", .cause = 8, .countedSound = sound::MonsterKillCount};
constexpr Step MONSTER_DEATH[] = {
    {0, play({995, 12})},
    {1500, play({sound::MonsterStep, 13})},
    {1700, play({sound::MonsterStep, 13})},
    {1900, finale(MONSTER_KILLS)},
};

constexpr Finale AUNT_KILLS{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};
constexpr Step AUNT_DEATH[] = {
    {0, play({1198, 12})},
    {1500, play({sound::AuntStepNear, 20})},
    {1700, play({sound::AuntStepFar, 13})},
    {2300, finale(AUNT_KILLS)},
};

constexpr CodeRule DEATH_BY_CODE[] = {atMost(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};

}  // namespace

const DeathPlan SceneEvents_24::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
