/*
 * Tests how actor types and behaviours are read from XML into the loaded game data: the physics
 * body and flags of an actor element, which snippets become behaviour instances, how each kind of
 * attribute value is parsed, and the rt::Error raised when a required attribute is missing. Actor
 * and behaviour XML goes through MemoryGame and its full load. Snippet values are parsed straight
 * from a snippets element with ActorTypeReader::readBehaviors, with no game around them.
 */
#include <gtest/gtest.h>

#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/BehaviorReader.h"
#include "engine/models/actor/ActorType.h"
#include "engine/physics/B2BodyDef.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/List.h"
#include "support/MemoryAssets.h"

using namespace com::quentyl;
using namespace com::quentyl::behavior;
using testing_support::MemoryGame;

namespace {

// Only the body type, gravity flag, event snippet id and snippets vary; the other attributes are
// fixed, so every case should read back the same inertia 3, gid 5 and sprite 12.
std::string actor(const std::string& bodytype, const std::string& ignoreg, const std::string& event,
                  const std::string& snippets) {
  return R"(<r><actor id="7" name="Door" atlasID="1" fixedrot="true" bodytype=")" + bodytype +
         R"(" ldamp="0.5" adamp="0" fric="0.3" rest="0.1" mass="2" inertia="3" ignoreg=")" + ignoreg +
         R"(" continuous="true" sprite="12" gid="5" physicsMode="1" ascale="false" pausable="true" eventsnippetid=")" +
         event + R"("><snippets>)" + snippets + "</snippets></actor></r>";
}

// The helper element always has id 7, so the type is looked up under that id in the loaded
// resources.
models::actor::ActorTypePtr load(MemoryGame& g) { return g.load()->resources->get(7).as<models::actor::ActorType>(); }

// Each snippet passed in must declare behaviour id 9, because only that instance's values are
// returned.
rt::StringMapPtr valuesOf(const std::string& snippet) {
  auto x = platform::XmlDocument::parse("<snippets>" + snippet + "</snippets>");
  auto map = io::ActorTypeReader::readBehaviors(x.root());
  return map->get("9").as<BehaviorInstance>()->values;
}

}  // namespace

// Static ("0") and kinematic ("1") bodies are expected to ignore gravity even with ignoreg false.
// Any other text gives a dynamic body, including "dynamic" and " 0" with its leading space, and
// then ignoreg decides.
TEST(ActorTypeReader, BodyDefinitionAndFlags) {
  struct Case {
    const char* bodytype;
    const char* ignoreg;
    b2BodyType type;
    bool ignoresGravity;
  } cases[] = {{"0", "false", b2_staticBody, true},
               {"1", "false", b2_kinematicBody, true},
               {"2", "false", b2_dynamicBody, false},
               {"dynamic", "true", b2_dynamicBody, true},
               {" 0", "false", b2_dynamicBody, false}};
  for (auto& c : cases) {
    MemoryGame g(testing_support::kMinimalGame, actor(c.bodytype, c.ignoreg, "", ""));
    auto t = load(g);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->bodyDef->def.type, c.type) << c.bodytype;
    EXPECT_EQ(t->ignoreGravity, c.ignoresGravity) << c.bodytype;
    // The body should be a bullet and never sleep in every case, and aMass should take the inertia
    // value 3, not the mass 2.
    EXPECT_TRUE(t->bodyDef->def.bullet);
    EXPECT_FALSE(t->bodyDef->def.allowSleep);
    EXPECT_DOUBLE_EQ(t->bodyDef->aMass, 3);
    EXPECT_EQ(t->groupID, 5);
    EXPECT_EQ(t->spriteID, 12);
  }
}

// Snippet 4 is dropped because only the exact text "true" enables a snippet. Snippet 527 is named
// by eventsnippetid, so the loaded instance for it should have empty values even though the XML
// gives it a parameter.
TEST(ActorTypeReader, EventSnippetAndEnabledSnippets) {
  MemoryGame g(
      testing_support::kMinimalGame,
      actor(
          "2", "false", "527",
          R"(<s id="3" enabled="true"/><s id="4" enabled="True"/><s id="527" enabled="true"><p id="0" val="x"/></s>)"));
  auto v = load(g)->behaviorValues;
  EXPECT_TRUE(v->exists("3"));
  EXPECT_FALSE(v->exists("4"));
  auto event = v->get("527").as<BehaviorInstance>();
  EXPECT_EQ(event->behaviorID, 527);
  EXPECT_TRUE(event->values->empty());  // the event snippet replaces the configured one
  EXPECT_TRUE(event->enabled);
  // A negative event snippet id with no snippets should leave the behaviour values empty.
  MemoryGame none(testing_support::kMinimalGame, actor("2", "false", "-3", ""));
  EXPECT_TRUE(load(none)->behaviorValues->empty());
}

// A parameter without a list attribute keeps its val text. For list="1", entry tags are matched
// without regard to case, so "Number" becomes a float and "BOOL" a bool. The unknown tag "other"
// adds nothing, which leaves five entries. For list="2" the entries form a map, the later "n"
// replaces the earlier one, and "True" reads as false. An unknown list kind (9) keeps the val
// text.
TEST(BehaviourValues, EveryAttributeType) {
  auto values = valuesOf(R"(<s id="9" enabled="true">
      <p id="0" val="5"/>
      <p id="1" val="ignored" list="1"><Number order="0" value="1.5"/><text order="1" value="a"/><BOOL order="2" value="true"/>
        <list order="3"><number order="0" value="7"/></list><map order="4"><x key="k" value="v"/></map><other order="0" value="z"/></p>
      <p id="2" val="" list="2"><number key="n" value="2"/><boolean key="b" value="True"/><text key="n" value="later"/></p>
      <p id="3" val="kept" list="9"><number order="0" value="1"/></p>
    </s>)");
  EXPECT_EQ(values->get("0").str(), "5");
  auto list = values->get("1").list();
  ASSERT_EQ(list->length(), 5);
  EXPECT_DOUBLE_EQ(list->get(0).floatValue(), 1.5);
  EXPECT_EQ(list->get(1).str(), "a");
  EXPECT_TRUE(list->get(2).boolValue());
  EXPECT_EQ(list->get(3).list()->get(0).str(), "7");  // nested entries stay texts
  EXPECT_EQ(list->get(4).stringMap()->get("k").str(), "v");
  auto map = values->get("2").stringMap();
  EXPECT_EQ(map->get("n").str(), "later");
  EXPECT_FALSE(map->get("b").boolValue());
  EXPECT_EQ(values->get("3").str(), "kept");
}

// The order attributes decide the positions: "a", given order 2, ends at index 2 even though it
// appears first.
TEST(BehaviourValues, ListOrderFollowsInsertion) {
  auto list = valuesOf(R"(<s id="9" enabled="true"><p id="0" val="" list="1">
      <text order="2" value="a"/><text order="0" value="b"/><text order="1" value="c"/></p></s>)")
                  ->get("0")
                  .list();
  ASSERT_EQ(list->length(), 3);
  EXPECT_EQ(list->get(0).str(), "b");
  EXPECT_EQ(list->get(1).str(), "c");
  EXPECT_EQ(list->get(2).str(), "a");
}

// Each failure should be an rt::Error whose value reads "<tag> is missing attribute <name>". List
// entries need "order" under list="1" and "key" under list="2". If nothing is thrown, ADD_FAILURE
// reports the missing error.
TEST(BehaviourValues, ErrorsOfMalformedValues) {
  struct Case {
    const char* xml;
    const char* message;
  } cases[] = {
      {R"(<s id="9" enabled="true"><p id="0" val="x"><text order="0" value="a"/></p></s>)",
       "p is missing attribute list"},
      {R"(<s id="9" enabled="true"><p id="0" val="x" list="1"><text value="a"/></p></s>)",
       "text is missing attribute order"},
      {R"(<s id="9" enabled="true"><p id="0" val="x" list="2"><text value="a"/></p></s>)",
       "text is missing attribute key"},
      {R"(<s id="9" enabled="true"><p val="x"/></s>)", "p is missing attribute id"},
      {R"(<s id="9"/>)", "s is missing attribute enabled"},
  };
  for (auto& c : cases) {
    try {
      valuesOf(c.xml);
      ADD_FAILURE() << c.message;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.value().toString(), c.message);
    }
  }
}

// Behaviour 3 has attachedevent="TRUE" but no class, and it should not be an event and should have
// an empty classname. The lowercase "events" child is not read as an attribute, while "Events" is.
// A text attribute with no defaultValue should read as an empty string. The actor attribute of
// event behaviour 8 has no hidden flag but should read as hidden.
TEST(BehaviorReader, DefinitionsAndAttributes) {
  MemoryGame g(testing_support::kMinimalGame, "<r/>",
               R"(<behaviors>
      <b id="3" name="Plain" type="actor" attachedevent="TRUE">
        <number id="0" name="_N" fullname="N" hidden="false" defaultValue="5"/>
        <text id="1" name="_T" fullname="T" hidden="true"/>
        <events id="2" name="_E" fullname="E"/><blocks/><snippets/>
        <Events id="4" name="_X" fullname="X" hidden="false"/>
      </b>
      <b id="8" name="Event" class="scripts.ActorEvents_8" type="actor" attachedevent="true">
        <actor id="0" name="_A" fullname="A"/>
      </b></behaviors>)");
  auto data = g.load();
  auto plain = data->behaviors->get(3).as<Behavior>();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->classname, "");
  EXPECT_FALSE(plain->isEvent);
  EXPECT_FALSE(plain->attributes->exists("2"));
  EXPECT_TRUE(plain->attributes->exists("4"));
  auto n = plain->attributes->get("0").as<Attribute>();
  EXPECT_EQ(n->type, "number");
  EXPECT_EQ(n->value.str(), "5");
  EXPECT_FALSE(n->hidden);
  EXPECT_EQ(plain->attributes->get("1").as<Attribute>()->value.str(), "");
  auto event = data->behaviors->get(8).as<Behavior>();
  EXPECT_TRUE(event->isEvent);
  EXPECT_TRUE(event->attributes->get("0").as<Attribute>()->hidden);
  EXPECT_EQ(event->classname, "scripts.ActorEvents_8");
}

// These errors are raised by the whole load, not by a separate parse step.
TEST(BehaviorReader, MissingAttributes) {
  struct Case {
    const char* xml;
    const char* message;
  } cases[] = {
      {R"(<b id="3" name="P"/>)", "b is missing attribute type"},
      {R"(<b id="3" name="P" type="actor"><number id="0" name="_N" fullname="N"/></b>)",
       "number is missing attribute hidden"},
      {R"(<b id="3" name="P" type="actor"><number id="0" name="_N" hidden="false"/></b>)",
       "number is missing attribute fullname"},
  };
  for (auto& c : cases) {
    MemoryGame g(testing_support::kMinimalGame, "<r/>", std::string("<behaviors>") + c.xml + "</behaviors>");
    try {
      g.load();
      ADD_FAILURE() << c.message;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.value().toString(), c.message);
    }
  }
}
