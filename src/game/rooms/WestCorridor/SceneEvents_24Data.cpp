// The west corridor's chase death: the chaser is only heard coming (the unseen deaths
// the upstairs rooms share). Codes up to 100 bring the monster, the others (or none)
// the aunt.

#include "game/rooms/WestCorridor/SceneEvents_24.h"

#include "game/chases/UnseenDeaths.h"

namespace scripts {

using namespace kit;

namespace {

constexpr CodeRule DEATH_BY_CODE[] = {atMost(100, 1), otherwise(2)};
constexpr std::span<const Step> DEATH_VARIANTS[] = {chases::UNSEEN_MONSTER_DEATH, chases::UNSEEN_AUNT_DEATH};

}  // namespace

const DeathPlan SceneEvents_24::DEATHS{.rules = DEATH_BY_CODE, .variants = DEATH_VARIANTS};

}  // namespace scripts
