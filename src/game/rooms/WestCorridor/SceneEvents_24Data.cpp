// The west corridor's chase death: the chaser is only heard coming. Codes up to 100
// bring the monster, the others (or none) the aunt. Times are from the start.

#include "game/rooms/WestCorridor/SceneEvents_24.h"

namespace scripts {

using namespace kit;

namespace {

constexpr Finale MONSTER_KILLS{.catchSound = 996, .effect = "Slash", .cause = 8, .countedSound = 998};
constexpr Step MONSTER_DEATH[] = {
    {0, play({995, 12})},
    {1500, play({997, 13})},
    {1700, play({997, 13})},
    {1900, finale(MONSTER_KILLS)},
};

constexpr Finale AUNT_KILLS{.catchSound = 1200, .cause = 9, .countedSound = 1227};
constexpr Step AUNT_DEATH[] = {
    {0, play({1198, 12})},
    {1500, play({1144, 20})},
    {1700, play({1143, 13})},
    {2300, finale(AUNT_KILLS)},
};

constexpr CodeRule DEATH_BY_CODE[] = {atMost(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};

}  // namespace

const DeathPlan SceneEvents_24::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
