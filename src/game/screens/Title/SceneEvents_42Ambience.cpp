// The title's ambience: every 5 s, once the house has arrived, the lit windows switch
// at random (window 3 now and then flickers while a figure shows in it) and creatures
// may appear among the trees.

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Resources.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;

namespace {

rt::Value quadInOut() { return platform::easingValue(platform::Ease::QuadInOut); }
rt::Value elasticInOut() { return platform::easingValue(platform::Ease::ElasticInOut); }

// A random delay from a to b seconds, in milliseconds.
double randomDelay(double a, double b) { return Script::randomFloatBetween(a, b) * 1000; }

bool lit(double n) { return n > 3 && n <= 5; }

// The flicker of window 3 and the figure in it: the actor, its opacity and its easing
// at each step; each step runs the given delay after the one before.
struct FlickerStep {
  double afterMs;
  bool ghost;
  double alpha;
  bool elastic;
};
constexpr FlickerStep FLICKER[] = {
    {0, false, 0, false}, {400, false, 1, false}, {100, false, 0, false}, {600, true, 1, false},
    {100, true, 0, true}, {400, false, 1, false}, {100, false, 0, false}, {400, true, 1, false},
    {100, true, 0, true}, {400, false, 1, false},
};
constexpr int FLICKER_STEPS = sizeof FLICKER / sizeof FLICKER[0];

// Seven chances of a creature: x from the first four among the left trees, from the
// last three among the right ones.
constexpr int CREATURE_CHANCES = 7;

}  // namespace

void SceneEvents_42::ambience() {
  if (!_Pressed || !_House || _House->getY() > 26) return;
  kit::assign(*this, "_RandomNumber", _RandomNumber, static_cast<double>(Script::randomInt(1, 6)));
  if (_HouseLight3) {
    if (lit(_RandomNumber)) {
      _HouseLight3->setAlpha(1);
    } else if (_RandomNumber <= 3) {
      _HouseLight3->fadeTo(0, 0.1, quadInOut());
    } else {
      _HouseLight3->fadeTo(1, 0.05, quadInOut());
      kit::later(*this, 100, [](SceneEvents_42& self) { self.flicker(0); });
    }
  }
  for (ActorPtr SceneEvents_42::*window : {&SceneEvents_42::_HouseLight1, &SceneEvents_42::_HouseLight2}) {
    kit::assign(*this, "_RandomNumber", _RandomNumber, static_cast<double>(Script::randomInt(1, 6)));
    kit::later(*this, randomDelay(0.3, 1.5), [window](SceneEvents_42& self) {
      if (const ActorPtr& light = self.*window) light->setAlpha(lit(self._RandomNumber) ? 1 : 0);
    });
  }
  for (int chance = 0; chance < CREATURE_CHANCES; ++chance)
    if (Script::randomInt(1, 3) == 1)
      kit::later(*this, randomDelay(0.5, 4.0), [chance](SceneEvents_42& self) { self.spawnCreature(chance); });
}

void SceneEvents_42::flicker(int step) {
  const FlickerStep& s = FLICKER[step];
  if (const ActorPtr& actor = s.ghost ? _WindowGhost : _HouseLight3)
    actor->fadeTo(s.alpha, 0.05, s.elastic ? elasticInOut() : quadInOut());
  if (step + 1 < FLICKER_STEPS)
    kit::later(*this, FLICKER[step + 1].afterMs, [step](SceneEvents_42& self) { self.flicker(step + 1); });
}

void SceneEvents_42::spawnCreature(int chance) {
  const int x = chance < 4 ? Script::randomInt(1, 140) : Script::randomInt(411, 470);
  const int y = Script::randomInt(181, 234);
  if (auto creature = kit::createOnLayer(CREATURE_TYPE, x, y, "Trees")) creature->moveToTop();
}

}  // namespace scripts
