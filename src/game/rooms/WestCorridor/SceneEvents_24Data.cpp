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
constexpr auto MONSTER_DEATH = timeline(at(0, play({sound::MonsterRoar, 12})), at(1500, play({sound::MonsterStep, 13})),
                                        at(1700, play({sound::MonsterStep, 13})), at(1900, finale(MONSTER_KILLS)));

constexpr Finale AUNT_KILLS{.catchSound = sound::AuntCatch, .cause = 9, .countedSound = sound::AuntUnseenCount};
constexpr auto AUNT_DEATH = timeline(at(0, play({sound::AuntShriek, 12})), at(1500, play({sound::AuntStepNear, 20})),
                                     at(1700, play({sound::AuntStepFar, 13})), at(2300, finale(AUNT_KILLS)));

constexpr CodeRule DEATH_BY_CODE[] = {atMost(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {MONSTER_DEATH, AUNT_DEATH};

}  // namespace

const DeathPlan SceneEvents_24::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
