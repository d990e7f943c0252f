/*
 * Runs one period of a random fade. A 1 in 2 roll decides whether anything happens; on a 2 the
 * time, x and y are rolled and the target fades to RandomX / 100 over RandomTime.
 */
#include "game/behaviours/RandomFade.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;

void randomFadePeriod(com::quentyl::behavior::Script& script, RandomFadeRolls rolls,
                      const std::shared_ptr<com::quentyl::models::Actor>& target) {
  auto roll = [&script](const char* field, double& member, int low, int high) {
    kit::assign(script, field, member, static_cast<double>(Script::randomInt(low, high)));
  };
  roll("_Random1", rolls.random1, 1, 2);
  // On a 1 the other three keep the previous period's values.
  if (rolls.random1 != 2) return;
  roll("_RandomTime", rolls.randomTime, 2, 3);
  roll("_RandomX", rolls.randomX, 80, 130);
  roll("_RandomY", rolls.randomY, 80, 110);
  // For example, RandomX 115 gives alpha 1.15 over 2 or 3 s. With a null target only the rolls
  // happen.
  if (target) target->fadeTo(rolls.randomX / 100, rolls.randomTime, platform::easingValue(platform::Ease::Linear));
}

}  // namespace scripts
