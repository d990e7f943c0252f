// Listeners for changes of a script's own attributes, under one or two names, and the
// script's number tween.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "runtime/Error.h"
#include "runtime/Function.h"

using com::quentyl::behavior::ActorScript;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;

namespace tests {

// A script with two attributes, as generated classes have them.
class PropertyScript : public ActorScript {
  RT_OBJECT(PropertyScript)
 public:
  double _Timer = 0;
  double _Limit = 0;
};

using P = PropertyScript;
RT_SCRIPT(P, "tests.PropertyScript", ActorScript) { c.attribute("Timer", &P::_Timer).attribute("Limit", &P::_Limit); }

}  // namespace tests

namespace {

std::shared_ptr<tests::PropertyScript> propertyScript() {
  return std::dynamic_pointer_cast<tests::PropertyScript>(rt::registry::create("tests.PropertyScript"));
}

// A function that records the values it gets under a name, and removes itself from the
// list it was called from when asked to.
struct Recorder {
  std::vector<double> values;
  bool leave = false;
  rt::FunctionPtr fn = rt::makeFunction([this](rt::Args a) {
    values.push_back(a[0].toFloat());
    if (leave) a[1].list()->remove(rt::Value(fn));
    return rt::Value();
  });
};

}  // namespace

TEST(ScriptProperties, WithoutRegistrationsNothingHappens) {
  auto s = propertyScript();
  EXPECT_FALSE(s->checkProperties);
  s->propertyChanged("_DialogTimer", rt::Value(3));
  EXPECT_FALSE(s->checkProperties);
  EXPECT_TRUE(s->propertyChangeListeners->empty());
}

// A function under two names that removes itself while called for the first: it leaves
// both lists at once, and the function after it is still called in the same walk.
TEST(ScriptProperties, AFunctionOfTwoNamesLeavesBothLists) {
  auto s = propertyScript();
  Recorder pair, next;
  pair.leave = true;
  s->addPropertyChangeListener("_Timer", rt::Value("_Limit"), pair.fn);
  s->addPropertyChangeListener("_Timer", rt::Value(), next.fn);
  EXPECT_TRUE(s->checkProperties);
  s->propertyChanged("_Timer", rt::Value(4.0));
  EXPECT_EQ(pair.values, std::vector<double>{4});
  EXPECT_EQ(next.values, std::vector<double>{4});
  EXPECT_EQ(s->propertyChangeListeners->get("_Timer").list()->length(), 1);
  EXPECT_TRUE(s->propertyChangeListeners->get("_Limit").list()->empty());
  EXPECT_FALSE(s->equalityPairs->exists(rt::Value(pair.fn)));
  s->propertyChanged("_Limit", rt::Value(1.0));
  EXPECT_EQ(pair.values.size(), 1u);
}

// A text error is traced and the walk goes on; clearListeners forgets every function.
TEST(ScriptProperties, ATextErrorIsTracedAndClearingForgetsAll) {
  auto s = propertyScript();
  Recorder after;
  s->addPropertyChangeListener("_Timer", rt::Value(),
                               rt::makeFunction([](rt::Args) -> rt::Value { rt::throwText("timer listener failed"); }));
  s->addPropertyChangeListener("_Timer", rt::Value(), after.fn);
  {
    Traces traces;
    s->propertyChanged("_Timer", rt::Value(2.0));
    EXPECT_EQ(traces.count("timer listener failed"), 1);
  }
  EXPECT_EQ(after.values, std::vector<double>{2});
  s->clearListeners();
  s->propertyChanged("_Timer", rt::Value(5.0));
  EXPECT_EQ(after.values.size(), 1u);
  EXPECT_TRUE(s->checkProperties);
}

// An actor script's function under two names leaves both when the actor dies.
TEST(ScriptProperties, AnActorsDeathTakesItsFunctionsOutOfBothLists) {
  EngineHarness h;
  auto a = h.engine->createActorOfType(engine_testing::sampleType(9001), 0, 0, 3);
  auto s = propertyScript();
  s->actor = a;
  Recorder r;
  s->addPropertyChangeListener("_Timer", rt::Value("_Limit"), r.fn);
  a->die();
  EXPECT_TRUE(s->propertyChangeListeners->get("_Timer").list()->empty());
  EXPECT_TRUE(s->propertyChangeListeners->get("_Limit").list()->empty());
}

// tweenNumber drives the attribute named (by its display name) to the target over the
// duration, linearly by default, and reports each new value as a property change.
TEST(ScriptProperties, TweenNumberDrivesTheNamedAttribute) {
  EngineHarness h;
  auto s = propertyScript();
  Recorder r;
  s->addPropertyChangeListener("_Timer", rt::Value(), r.fn);
  s->tweenNumber("Timer", 10, rt::Value(0.1));
  h.frames(5, 10);
  EXPECT_NEAR(s->_Timer, 5, 1.5);  // about half way, in a straight line
  h.frames(10, 10);
  EXPECT_DOUBLE_EQ(s->_Timer, 10);
  ASSERT_FALSE(r.values.empty());
  EXPECT_DOUBLE_EQ(r.values.back(), 10);
  for (size_t i = 1; i < r.values.size(); ++i) EXPECT_GE(r.values[i], r.values[i - 1]);

  s->tweenNumber("Timer", 0, rt::Value());  // a second tween replaces the first; 1 s
  h.frames(50, 10);
  EXPECT_NEAR(s->_Timer, 5, 0.5);
}
