/*
 * Drives a light actor with two timers bound to it: a frequent opacity jitter and a slow
 * swell-and-return. Each random draw is stored in its Random attribute through kit::assign.
 */
#include "game/behaviours/Design_146_146_LightTest.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;

void Design_146_146_LightTest::init() {
  kit::everyWhileEnabled(
      *this, 200, [](Design_146_146_LightTest& self, auto&) { self.waver(); }, actor);
  kit::everyWhileEnabled(
      *this, 4000, [](Design_146_146_LightTest& self, auto&) { self.swell(); }, actor);
}

void Design_146_146_LightTest::waver() {
  kit::assign(*this, "_Random3", _Random3, static_cast<double>(Script::randomInt(1, 2)));
  // Only a draw of 2 goes on; otherwise the opacity stays as it is.
  if (_Random3 != 2) return;
  kit::assign(*this, "_Random2", _Random2, static_cast<double>(Script::randomInt(60, 110)));
  // A draw of 60 to 110 becomes an alpha of 0.6 to 1.1; for example, 85 gives 0.85.
  if (actor) actor->setAlpha(_Random2 / 100);
}

void Design_146_146_LightTest::swell() {
  kit::assign(*this, "_Random1", _Random1, static_cast<double>(Script::randomInt(1, 2)));
  if (!actor) return;
  const rt::Value linear = platform::easingValue(platform::Ease::Linear);
  const double seconds = _Random1;
  actor->growTo(1.01, 1.08, seconds, linear);
  auto light = actor;
  // The shrink starts when the swell ends. With 2 s it runs from 2000 to 4000 ms, meeting the next
  // 4000 ms tick.
  kit::later(
      seconds * 1000, [light, seconds, linear] { light->growTo(1, 1, seconds, linear); }, actor);
}

RT_SCRIPT(Design_146_146_LightTest, "scripts.Design_146_146_LightTest", com::quentyl::behavior::ActorScript) {
  c.alias("Actor", "actor")
      .attribute("Random1", &Design_146_146_LightTest::_Random1)
      .attribute("Random2", &Design_146_146_LightTest::_Random2)
      .attribute("Random3", &Design_146_146_LightTest::_Random3);
}

}  // namespace scripts
