/*
 * Reflects x, y, alpha and level as fields and speed as a getter-only property, named
 * "tests.TweenProbe".
 */
#include "support/TweenProbe.h"

namespace testing_support {

RT_REFLECT(TweenProbe, "tests.TweenProbe", rt::Object) {
  c.field("x", &TweenProbe::x).field("y", &TweenProbe::y).field("alpha", &TweenProbe::alpha);
  c.field("level", &TweenProbe::level).property("speed", &TweenProbe::speed, nullptr);
}

}  // namespace testing_support
