#pragma once
// One period of the lights' random fade: a coin (Random1) decides whether anything
// happens; on a 2 the target fades, linearly, to RandomX percent (80 to 130, passed on
// unclamped) over RandomTime seconds (2 or 3). RandomY is rolled too (80 to 110) and
// read by nothing. Every roll is stored and announced.

#include <memory>

namespace com::quentyl {
namespace behavior {
class Script;
}
namespace models {
class Actor;
}
}  // namespace com::quentyl

namespace scripts {

struct RandomFadeRolls {
  double& random1;
  double& randomTime;
  double& randomX;
  double& randomY;
};

void randomFadePeriod(com::quentyl::behavior::Script& script, RandomFadeRolls rolls,
                      const std::shared_ptr<com::quentyl::models::Actor>& target);

}  // namespace scripts
