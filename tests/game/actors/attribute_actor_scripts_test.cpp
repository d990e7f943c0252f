// The actor scripts that only declare attributes: their defaults, reading and writing
// by name with the attributes' conversions, and reading through the actor by editor
// name (scene 9870 places one actor of each).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "runtime/ClassInfo.h"
#include "runtime/List.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;

// Makes a script object from its class path with no actor and no scene; the tests assert it is
// non-null before using it.
std::shared_ptr<rt::Object> fresh(int32_t id) {
  return rt::registry::create("scripts.ActorEvents_" + std::to_string(id));
}

// One expected default: the script's type id, the field's internal name, and the value a fresh
// object must hold.
struct Default {
  int32_t id;
  const char* field;
  rt::Value value;
};

TEST(AttributeActorScripts, AFreshScriptHoldsItsDefaults) {
  const std::vector<Default> cases = {
      {964, "_Pressed", rt::Value(false)},
      {964, "_IsClickable", rt::Value(false)},
      {964, "_CurrentSlot", rt::Value(5.0)},
      {964, "_BoxType", rt::Value("")},
      {1089, "_IsClickable", rt::Value(true)},
      {1089, "_Pressed", rt::Value(false)},
      {67, "_GameOver", rt::Value(false)},
      {67, "_Phone", rt::Value()},
      {65, "_asd", rt::Value()},
      {139, "_TutorialTimer", rt::Value(0.0)},
      {1081, "_IdleHeadMovement", rt::Value(false)},
      {1081, "_ShakeOffset", rt::Value(0.0)},
  };
  for (const auto& c : cases) {
    auto script = fresh(c.id);
    ASSERT_NE(script, nullptr) << c.id;
    ASSERT_TRUE(script->hasField(c.field)) << c.id << " " << c.field;
    EXPECT_TRUE(script->getField(c.field).equals(c.value))
        << c.id << " " << c.field << " reads " << script->getField(c.field).toString();
  }
  // These five ids share one attribute set: each must have as many fields as 453 and hold all four
  // named fields.
  for (int32_t id : {453, 627, 409, 405, 403}) {
    auto script = fresh(id);
    ASSERT_NE(script, nullptr) << id;
    EXPECT_EQ(script->fieldNames().size(), fresh(453)->fieldNames().size()) << "the same set: " << id;
    for (const char* field : {"_Invslot", "_noemptyslots", "_asd", "_Counter"})
      EXPECT_TRUE(script->hasField(field)) << id << " " << field;
  }
}

// Editor names map to fields as in these cases: underscores are dropped and one leading underscore
// is added, so "no_empty_slots" becomes "_noemptyslots".
TEST(AttributeActorScripts, TheNameMapLeadsEveryEditorNameToItsField) {
  auto chaser = std::dynamic_pointer_cast<com::quentyl::behavior::Script>(fresh(67));
  EXPECT_EQ(chaser->toInternalName("Game_Over"), "_GameOver");
  EXPECT_EQ(chaser->toInternalName("Phone"), "_Phone");
  auto prop = std::dynamic_pointer_cast<com::quentyl::behavior::Script>(fresh(453));
  EXPECT_EQ(prop->toInternalName("Inv_slot"), "_Invslot");
  EXPECT_EQ(prop->toInternalName("no_empty_slots"), "_noemptyslots");
}

// One write case: the value passed to setField and the value expected when the field is read back.
struct Write {
  int32_t id;
  const char* field;
  rt::Value written;
  rt::Value reads;
};

// Booleans take the value read as a whole number, numbers the value read as a number,
// texts the text form; an actor or list attribute keeps only an actor or a list.
TEST(AttributeActorScripts, WritesByNameConvertToTheAttributesType) {
  // For the boolean _noemptyslots, null reads false, 2 reads true, 0.5 reads false as the whole
  // number 0, "3" reads true, and "yes" reads false.
  const std::vector<Write> cases = {
      {453, "_noemptyslots", rt::Value(), rt::Value(false)},
      {453, "_noemptyslots", rt::Value(2), rt::Value(true)},
      {453, "_noemptyslots", rt::Value(0.5), rt::Value(false)},
      {453, "_noemptyslots", rt::Value("3"), rt::Value(true)},
      {453, "_noemptyslots", rt::Value("yes"), rt::Value(false)},
      {1089, "_IsClickable", rt::Value(), rt::Value(false)},
      {964, "_CurrentSlot", rt::Value("2.5"), rt::Value(2.5)},
      {964, "_CurrentSlot", rt::Value(), rt::Value(0.0)},
      {964, "_BoxType", rt::Value(12), rt::Value("12")},
      {964, "_BoxType", rt::Value(), rt::Value("")},
      {67, "_Phone", rt::Value("phone"), rt::Value()},
      {1081, "_HeadIdleXCoords", rt::Value(3), rt::Value()},
      {139, "_TutorialTimer", rt::Value(true), rt::Value(1.0)},
  };
  for (const auto& c : cases) {
    auto script = fresh(c.id);
    script->setField(c.field, c.written);
    EXPECT_TRUE(script->getField(c.field).equals(c.reads))
        << c.id << " " << c.field << " = " << c.written.toString() << " reads " << script->getField(c.field).toString();
  }
  auto list = std::make_shared<rt::List>();
  // The untyped _asd keeps the list as the same object.
  auto prop = fresh(65);
  prop->setField("_asd", rt::Value(list));
  EXPECT_EQ(prop->getField("_asd").list(), list) << "any value is kept as it is";
}

TEST(AttributeActorScripts, EveryScriptObjectHasListsOfItsOwn) {
  // Two fresh scripts of one type must not share list objects, and one script's X and Y lists must
  // differ too, so a push to one never shows in another.
  auto a = fresh(1081), b = fresh(1081);
  auto la = a->getField("_HeadIdleXCoords").list(), lb = b->getField("_HeadIdleXCoords").list();
  ASSERT_TRUE(la && lb);
  EXPECT_NE(la, lb);
  EXPECT_EQ(la->length(), 0);
  EXPECT_NE(a->getField("_HeadIdleYCoords").list(), la);
}

TEST(AttributeActorScripts, TheActorReadsByEditorOrFieldNameAndWritesByFieldName) {
  GameHarness game(9870);
  auto prop = game.actorsOfType(453).at(0);
  // The value is written through the actor by field name and read back by both the editor name
  // "Inv_slot" and the field name.
  prop->setValue("ActorEvents_453", "_Invslot", rt::Value(4));
  EXPECT_EQ(prop->getValue("ActorEvents_453", "Inv_slot").toFloat(), 4);
  EXPECT_EQ(prop->getValue("ActorEvents_453", "_Invslot").toFloat(), 4);
  game.traces.clear();
  // An unknown behaviour name yields null and a warning trace that names it.
  EXPECT_TRUE(prop->getValue("NoSuchBehaviour", "Inv_slot").isNull());
  EXPECT_TRUE(game.traces.contains("Warning: Behavior does not exist - NoSuchBehaviour"));
  auto chaser = game.actorsOfType(scripts::actor::Aunt).at(0);
  // The Aunt placed by the scene is always simulated.
  EXPECT_TRUE(chaser->alwaysSimulate);
}

}  // namespace
