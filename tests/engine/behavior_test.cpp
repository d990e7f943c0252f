// Scene behaviours created by class name from the game data, their attributes
// converted and written by name, named messages to them, and the behaviour manager.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "runtime/Error.h"

using com::quentyl::behavior::Attribute;
using com::quentyl::behavior::Behavior;
using com::quentyl::behavior::BehaviorManager;
using com::quentyl::behavior::SceneScript;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;

namespace tests {

// The scene behaviour the fixture scene attaches with values of every kind.
class FixtureSceneBehaviour : public SceneScript {
  RT_OBJECT(FixtureSceneBehaviour)
 public:
  // Each underscored field is bound below to the attribute name without its underscore. The values
  // the fixture scene gives them are checked in the first test.
  int32_t _Tint = 0;
  double _Speed = 0;
  std::string _Caption = "default";
  rt::ListPtr _Items;
  rt::StringMapPtr _Settings;
  rt::Value _Count;
  // Registered as an attribute like the others, yet expected to keep this default after the scene
  // loads.
  std::string _Secret = "untouched";
  // inits counts init calls so that tests can check init runs once. createdBefore keeps
  // Script::lastCreatedActor as it was when init ran.
  int inits = 0;
  rt::Value createdBefore;

  void init() override {
    ++inits;
    createdBefore = Script::lastCreatedActor;
  }
  // These handlers are registered under the names Ping, Fail and Add, yet the messaging tests call
  // them by these member names.
  rt::Value _customEvent_Ping() { return rt::Value(1); }
  int32_t _customBlock_Add(int32_t a, int32_t b) { return a + b; }
  // Throws a text error. The messaging test expects the call to give null and trace nothing.
  void _customEvent_Fail() { rt::throwText("handler failed"); }
};

class FixtureSecondBehaviour : public SceneScript {
  RT_OBJECT(FixtureSecondBehaviour)
 public:
  // Kept as a member rather than a constant so that a test can make Ping answer null.
  rt::Value reply = rt::Value(2);
  rt::Value _customEvent_Ping() { return reply; }
};

using F = FixtureSceneBehaviour;
// Registers the class under the name that the game data and rt::registry::create use, chaining on
// the attribute, event and block bindings.
RT_SCRIPT(F, "tests.FixtureSceneBehaviour", SceneScript) {
  c.attribute("Tint", &F::_Tint)
      .attribute("Speed", &F::_Speed)
      .attribute("Caption", &F::_Caption)
      .attribute("Items", &F::_Items)
      .attribute("Settings", &F::_Settings)
      .attribute("Count", &F::_Count)
      .attribute("Secret", &F::_Secret)
      .event("Ping", &F::_customEvent_Ping)
      .event("Fail", &F::_customEvent_Fail)
      .block("Add", &F::_customBlock_Add);
}

using S = FixtureSecondBehaviour;
// The second scene behaviour answers only Ping, so shouting Ping reaches both behaviours.
RT_SCRIPT(S, "tests.FixtureSecondBehaviour", SceneScript) { c.event("Ping", &S::_customEvent_Ping); }

// An actor behaviour with two actor attributes.
class FixtureActorBehaviour : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(FixtureActorBehaviour)
 public:
  // Two actor fields, filled from actor attributes: one given thisactor, the other an actor id.
  std::shared_ptr<com::quentyl::models::Actor> _Self, _Other;
};

using A = FixtureActorBehaviour;
RT_SCRIPT(A, "tests.FixtureActorBehaviour", com::quentyl::behavior::ActorScript) {
  c.attribute("Self", &A::_Self).attribute("Other", &A::_Other);
}

}  // namespace tests

namespace {

// Id of the scene the harness loads for these tests, holding the fixture behaviours.
constexpr int32_t kFixtureScene = 9900;

template <class T>
std::shared_ptr<T> scriptOf(EngineHarness& h, const std::string& name) {
  auto b = h.engine->behaviors->get(name);
  // Gives null when no behaviour has the name or when its script is of another class.
  return b ? std::dynamic_pointer_cast<T>(b->script) : nullptr;
}

}  // namespace

TEST(SceneBehaviors, AreCreatedByClassNameWithTheirAttributesConverted) {
  // Traces is created before the harness so that messages traced while the scene loads are
  // counted.
  Traces traces;
  EngineHarness h({kFixtureScene});
  auto s = scriptOf<tests::FixtureSceneBehaviour>(h, "Fixture_SceneBehaviour");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->inits, 1);
  EXPECT_TRUE(s->scriptInit);
  EXPECT_EQ(s->getWrapper()->name, "Fixture_SceneBehaviour");
  // The colour attribute arrives as opaque red, with alpha in the top byte. It is cast to unsigned
  // for the comparison because the field is signed.
  EXPECT_EQ(static_cast<uint32_t>(s->_Tint), 0xFFFF0000u);
  EXPECT_DOUBLE_EQ(s->_Speed, 2.5);
  EXPECT_EQ(s->_Caption, "hello");
  ASSERT_TRUE(s->_Items);
  ASSERT_EQ(s->_Items->length(), 2);
  EXPECT_DOUBLE_EQ(s->_Items->get(0).toFloat(), 1);
  EXPECT_EQ(s->_Items->get(1).toString(), "two");
  ASSERT_TRUE(s->_Settings);
  EXPECT_DOUBLE_EQ(s->_Settings->get("a").toFloat(), 3);
  EXPECT_EQ(s->_Settings->get("b").toString(), "x");
  // Count, kept as an untyped value, still converts to the integer 31.
  EXPECT_EQ(s->_Count.toInt(), 31);
  EXPECT_EQ(s->_Secret, "untouched");  // hidden attributes never reach the script
  // A configured attribute with no bound field is traced and skipped, and so is a behaviour id the
  // game data does not define. Loading goes on in both cases.
  EXPECT_EQ(traces.count("Could not init attribute: Missing - Invalid field:Missing"), 1);
  EXPECT_EQ(traces.count("Non-Existent Behavior ID (Init): 9299"), 1);

  // The configured list is copied, so the script may change its own.
  s->_Items->push(rt::Value(3));
  auto def = h.engine->behaviors->get("Fixture_SceneBehaviour");
  // Checked through the definition: its attribute keyed 3 still reports two items after the script
  // pushed a third.
  EXPECT_EQ(def->attributes->get("3").as<Attribute>()->getRealValue().list()->length(), 2);
}

TEST(SceneBehaviors, AnswerNamedMessagesFromScripts) {
  EngineHarness h({kFixtureScene});
  // Traces starts after the harness, so the empty check at the end counts only traces from the
  // messages below.
  Traces traces;
  EXPECT_EQ(Script::sayToScene("Fixture_SceneBehaviour", "_customEvent_Ping").toInt(), 1);
  // Block arguments are passed as a list and spread over the method's parameters, here 2 + 5.
  EXPECT_EQ(Script::sayToScene("Fixture_SceneBehaviour", "_customBlock_Add", rt::makeList(2, 5)).toInt(), 7);
  EXPECT_EQ(Script::shoutToScene("_customEvent_Ping").toInt(), 2);  // the last handler's result
  auto second = scriptOf<tests::FixtureSecondBehaviour>(h, "Fixture_SecondBehaviour");
  second->reply = rt::Value();
  // The second behaviour's null wins over the first behaviour's 1. Shouting keeps the last result,
  // not the last non-null one.
  EXPECT_TRUE(Script::shoutToScene("_customEvent_Ping").isNull());
  Script::disableBehaviorForScene("Fixture_SecondBehaviour");
  // Shouting skips a disabled behaviour, so the first behaviour answers. Saying to the disabled
  // one by name gives null.
  EXPECT_EQ(Script::shoutToScene("_customEvent_Ping").toInt(), 1);
  EXPECT_FALSE(Script::isBehaviorEnabledForScene("Fixture_SecondBehaviour"));
  EXPECT_TRUE(Script::sayToScene("Fixture_SecondBehaviour", "_customEvent_Ping").isNull());

  // Nothing runs and nothing is traced for what does not exist or fails with text.
  EXPECT_TRUE(Script::sayToScene("No_Such_Behaviour", "_customEvent_Ping").isNull());
  EXPECT_TRUE(Script::sayToScene("Fixture_SceneBehaviour", "_customEvent_Nothing").isNull());
  EXPECT_TRUE(Script::shoutToScene("_customEvent_Nothing").isNull());
  // A handler that throws text gives null instead of passing the error on.
  EXPECT_TRUE(Script::sayToScene("Fixture_SceneBehaviour", "_customEvent_Fail").isNull());
  EXPECT_TRUE(traces.lines.empty());
}

TEST(SceneBehaviors, AttributesAreReadByEitherNameAndWrittenByFieldName) {
  EngineHarness h({kFixtureScene});
  // Reading accepts either the display name or the underscored field name.
  EXPECT_EQ(Script::getValueForScene("Fixture_SceneBehaviour", "Caption").toString(), "hello");
  EXPECT_EQ(Script::getValueForScene("Fixture_SceneBehaviour", "_Caption").toString(), "hello");
  // Writing takes text and converts it to the field's type, here the double 7.5.
  Script::setValueForScene("Fixture_SceneBehaviour", "_Speed", "7.5");
  EXPECT_DOUBLE_EQ(scriptOf<tests::FixtureSceneBehaviour>(h, "Fixture_SceneBehaviour")->_Speed, 7.5);
  // Unlike reading, writing by display name throws an rt::Error whose value is the text checked
  // below.
  try {
    Script::setValueForScene("Fixture_SceneBehaviour", "Caption", "x");
    FAIL() << "a display name is no field name";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Invalid field:Caption");
  }
  Traces traces;
  // An unknown behaviour reads as null, with one warning traced.
  EXPECT_TRUE(Script::getValueForScene("Nobody", "x").isNull());
  EXPECT_EQ(traces.count("Warning: Behavior does not exist - Nobody"), 1);
}

TEST(BehaviorManager, DeferredInitRunsOnceWhenEnabled) {
  EngineHarness h({kFixtureScene});
  auto manager = std::make_shared<BehaviorManager>();
  // Constructed so that initScripts creates its script without running init. Enabling it later
  // runs init.
  auto b = std::make_shared<Behavior>(rt::Value(), h.engine->selfValue(), 9210, "Late", "tests.FixtureSceneBehaviour",
                                      false, false, rt::makeStringMap(), "scene", false);
  manager->add(b);
  manager->initScripts();
  auto s = std::dynamic_pointer_cast<tests::FixtureSceneBehaviour>(b->script);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->inits, 0);
  manager->enableBehavior("Late");
  manager->disableBehavior("Late");
  // Disabling and enabling again does not run init a second time.
  manager->enableBehavior("Late");
  EXPECT_EQ(s->inits, 1);

  // Two behaviours of one name: saying reaches the later, shouting both.
  auto again =
      std::make_shared<Behavior>(rt::Value(), h.engine->selfValue(), 9211, "Late", "tests.FixtureSecondBehaviour", true,
                                 false, rt::makeStringMap(), "scene", false);
  manager->add(again);
  // initScripts ran before this behaviour was added, so its script is started directly.
  again->initScript();
  EXPECT_EQ(manager->call2("Late", "_customEvent_Ping", nullptr).toInt(), 2);
  // A second behaviour with the same name does not replace the first: both stay in the list.
  EXPECT_EQ(manager->behaviors->length(), 2);

  // After destroy, no behaviour answers a message and the name is gone.
  manager->destroy();
  EXPECT_TRUE(manager->call("_customEvent_Ping", nullptr).isNull());
  EXPECT_FALSE(manager->hasBehavior("Late"));
}

TEST(BehaviorManager, AMissingClassGivesABareScript) {
  EngineHarness h({kFixtureScene});
  Traces traces;
  auto b = std::make_shared<Behavior>(rt::Value(), h.engine->selfValue(), 1, "Lost", "scripts.NoSuchClass", true, false,
                                      rt::makeStringMap(), "scene", false);
  // An unknown class name is traced, and the behaviour still gets a script of the base scene class
  // with scriptInit false.
  b->initScript();
  EXPECT_EQ(traces.count("Could not init Behavior: Lost with scripts.NoSuchClass"), 1);
  ASSERT_TRUE(b->script);
  EXPECT_EQ(&b->script->classInfo(), &SceneScript::staticClass());
  EXPECT_FALSE(b->script->scriptInit);
}

TEST(Attribute, RealValuesByType) {
  // The sample game is loaded so that resource ids such as 9001 and 9101 resolve for actor and
  // sound attributes.
  testing_support::SampleGame sample;
  sample.load();
  struct Case {
    const char* type;
    rt::Value value;
    std::string expected;  // the text form of the real value
  } cases[] = {
      {"color", "255,0,0,255", "-65536"},
      {"color", "255,0,0", "16711680"},
      {"color", "", "-16777216"},
      {"color", rt::Value(), "-16777216"},
      {"int", "0x1F", "31"},
      {"int", "12ab", "12"},
      {"int", "abc", "null"},
      {"int", "-0x1F", "-31"},
      {"int", "0xZ", "0"},
      {"int", "+", "null"},
      {"int", " \t7", "7"},
      {"number", "2.5", "2.5"},
      {"float", "none", "NaN"},
      {"bool", "true", "true"},
      {"boolean", "True", "false"},
      {"text", "as is", "as is"},
      {"actor", "thisactor", "null"},
      {"region", "7", "7"},
      {"sound", "9001", "null"},  // an actor type, not a sound
      {"sound", "null", "null"},
      {"sound", "0x238D", "null"},  // 9101 in hexadecimal: a resource id is decimal
      {"color", "0x10,1,2", "1048834"},
      {"unknown", "1", "null"},
  };
  // Colour text is red,green,blue with an optional alpha. 255,0,0,255 gives -65536, the signed
  // form of 0xFFFF0000. Without alpha the top byte is 0, giving 16711680, and empty or null gives
  // opaque black. A component may be hex: 0x10,1,2 gives 16 * 65536 + 1 * 256 + 2 = 1048834.
  for (auto& c : cases) {
    // Ints take leading digits, a 0x prefix, a sign and leading blanks. Text with no digits gives
    // null, while 0xZ gives 0. boolean needs lower-case true, and an unknown type gives null.
    Attribute a(0, "f", "F", c.value, c.type, false);
    EXPECT_EQ(a.getRealValue().toString(), c.expected) << c.type << " " << c.value.toString();
  }
  // A sound id still resolves to the sound with blanks around it or trailing letters after it.
  for (const char* id : {"9101", " 9101", "9101 ", "9101x"}) {
    Attribute sound(0, "f", "F", id, "sound", false);
    ASSERT_TRUE(sound.getRealValue().object()) << '"' << id << '"';
    EXPECT_EQ(sound.getRealValue().object()->className(), "com.quentyl.models.Sound");
  }
  // An empty list attribute still gives a list.
  Attribute list(0, "f", "F", "", "list", false);
  EXPECT_TRUE(list.getRealValue().isList());
  EXPECT_EQ(list.getRealValue().list(), list.getRealValue().list());  // cached
}

// An actor attribute whose value is "thisactor" gives the actor that owns the
// behaviour; other values are actor ids. A scene behaviour has no actor of its own.
TEST(Behavior, ThisActorIsTheActorThatOwnsTheBehaviour) {
  EngineHarness h({kFixtureScene});
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  // Two actors of one type on the top layer: one owns the behaviour, and the other is named by its
  // id.
  auto owner = h.engine->createActorOfType(type, 10, 10, h.engine->getTopLayer());
  auto other = h.engine->createActorOfType(type, 60, 10, h.engine->getTopLayer());
  ASSERT_TRUE(owner && other);
  // Builds a fresh attribute map on each call, so the two behaviours never share Attribute
  // objects. Other's value is the actor's ID as decimal text.
  auto attributes = [&other] {
    auto m = rt::makeStringMap();
    m->set("1", rt::Value(std::make_shared<Attribute>(1, "Self", "Self", rt::Value("thisactor"), "actor", false)));
    m->set("2", rt::Value(std::make_shared<Attribute>(2, "Other", "Other", rt::Value(std::to_string(other->ID)),
                                                      "actor", false)));
    return m;
  };
  auto own = std::make_shared<Behavior>(rt::Value(owner), h.engine->selfValue(), 9230, "Own",
                                        "tests.FixtureActorBehaviour", true, false, attributes(), "actor", false);
  own->initScript();
  auto s = std::dynamic_pointer_cast<tests::FixtureActorBehaviour>(own->script);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->_Self, owner);
  EXPECT_EQ(s->_Other, other);
  // The Attribute itself also resolves thisactor to the owner, not only the script field.
  EXPECT_EQ(own->attributes->get("1").as<Attribute>()->getRealValue().as<com::quentyl::models::Actor>(), owner);

  // Owned by the engine as a scene behaviour: Self resolves to null, while an actor id still finds
  // its actor.
  auto scene = std::make_shared<Behavior>(h.engine->selfValue(), h.engine->selfValue(), 9231, "OfScene",
                                          "tests.FixtureActorBehaviour", true, false, attributes(), "scene", false);
  scene->initScript();
  auto t = std::dynamic_pointer_cast<tests::FixtureActorBehaviour>(scene->script);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->_Self, nullptr);
  EXPECT_EQ(t->_Other, other);
}

TEST(ScriptClass, FieldNamesFollowTheDisplayNames) {
  // Field names drop underscores and spaces and get a leading underscore, so DialogBox_X becomes
  // _DialogBoxX.
  EXPECT_EQ(Script::fieldNameOf("DialogBox_X"), "_DialogBoxX");
  EXPECT_EQ(Script::fieldNameOf("Self Region"), "_SelfRegion");
  auto s = std::dynamic_pointer_cast<Script>(rt::registry::create("tests.FixtureSceneBehaviour"));
  ASSERT_TRUE(s);
  // toInternalName maps a display name to its field name and leaves a field name as it is.
  EXPECT_EQ(s->toInternalName("Tint"), "_Tint");
  EXPECT_EQ(s->toInternalName("_Tint"), "_Tint");
  // hasMethod finds handlers by member name, for events and blocks alike.
  EXPECT_TRUE(s->hasMethod("_customEvent_Ping"));
  EXPECT_TRUE(s->hasMethod("_customBlock_Add"));
}
