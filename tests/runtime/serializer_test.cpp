/*
 * Writes runtime values as text in a compact tagged format and, in several tests, reads them back
 * with the unserializer. Scalars take one-letter tags. Texts are URL-escaped and length-prefixed,
 * and a text seen before is written as a back-reference to its index. Containers open with a tag
 * and close with 'h' or 'g', and runs of nulls in a list are packed. Functions, unregistered
 * objects, overly deep nesting and overly long output raise errors.
 */
#include "runtime/Serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/geom/Point.h"
#include "runtime/Bytes.h"
#include "runtime/ClassValue.h"
#include "runtime/CustomSerialized.h"
#include "runtime/Date.h"
#include "runtime/EnumValue.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Record.h"
#include "runtime/Unserializer.h"

using namespace rt;

namespace {
// Returns the message of the error Serializer::run throws for v, or "no error" when it writes
// without one.
std::string errorOf(const Value& v) {
  try {
    Serializer::run(v);
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}
}  // namespace

TEST(Serializer, WorkedExampleFlatStore) {
  auto store = makeRecord();
  store->setField("Chased", false);
  store->setField("GameTimer", 125);
  store->setField("Current_Scene", "Scene_Hall01");
  store->setField("Brightness", 0.5);
  // Record fields go out in the order they were set, between "o" and "g", each name as a text:
  // "y6:Chased" is a text of length 6, then f for false, i125, y12:..., and d0.5.
  EXPECT_EQ(Serializer::run(store), "oy6:Chasedfy9:GameTimeri125y13:Current_Sceney12:Scene_Hall01y10:Brightnessd0.5g");
}

TEST(Serializer, WorkedExampleSlotMapSharesTextIndex) {
  auto slot = makeStringMap();
  slot->set("SaveDate", "3/7 12:05");
  slot->set("GameTimer", 125);
  auto store = makeRecord();
  store->setField("SaveSlot1", slot);
  store->setField("GameTimer", 130);
  // Texts are numbered as first written: SaveSlot1 is 0, SaveDate 1, the date 2, GameTimer 3, so
  // the record's second GameTimer is written as R3. The length 15 counts the escaped characters.
  EXPECT_EQ(Serializer::run(store), "oy9:SaveSlot1by8:SaveDatey15:3%2F7%2012%3A05y9:GameTimeri125hR3i130g");
}

TEST(Serializer, ScalarTexts) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value(), "n"},
      {Value(0), "z"},
      {Value(125), "i125"},
      {Value(-3), "i-3"},
      {Value(3.0), "d3"},
      {Value(0.0), "d0"},
      {Value(0.5), "d0.5"},
      {Value(1e21), "d1e+21"},
      {Value(-2.5e-7), "d-2.5e-07"},
      {Value(0.1 + 0.2), "d0.3"},
      {Value(std::numeric_limits<double>::quiet_NaN()), "k"},
      {Value(-std::numeric_limits<double>::infinity()), "m"},
      {Value(std::numeric_limits<double>::infinity()), "p"},
      {Value(true), "t"},
      {Value(false), "f"},
      {Value("Chase"), "y5:Chase"},
      {Value(""), "y0:"},
      {Value("a b&c"), "y9:a%20b%26c"},
      {Value("A-z_0.9~+"), "y13:A-z_0.9%7E%2B"},
      {Value("\xC3\xA9\n"), "y9:%C3%A9%0A"},
  };
  // Floats keep a "d" tag even when whole (d3), and NaN and the two infinities get their own
  // letters. Texts escape all but letters, digits and "-_.", so "~" and "+" become %7E and %2B.
  for (auto& c : cases) EXPECT_EQ(Serializer::run(c.v), c.text) << c.v.toString();
}

TEST(Serializer, Containers) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {makeList(1, Value(), Value(), "x", Value()), "ai1u2y1:xnh"},
      {makeList(), "ah"},
      {makeList(Value(), Value(), Value()), "au3h"},
      {makeRecord(), "og"},
      {makeList("a", "b", "a", makeList("b")), "ay1:ay1:bR0aR1hh"},
  };
  // A single null is written as n and a run of two or more as u with its count: "ai1u2y1:xnh". A
  // repeated text becomes R with its index, even inside a nested list.
  for (auto& c : cases) EXPECT_EQ(Serializer::run(c.v), c.text) << c.v.toString();

  auto ints = makeIntMap();
  ints->set(1, 2);
  ints->set(-3, Value());
  // An int map writes each entry as ":" with the key, then the value, and ends with h.
  EXPECT_EQ(Serializer::run(ints), "q:1i2:-3nh");

  auto objects = makeObjectMap();
  objects->set(Value("k"), 1);
  objects->set(Value(7), "k");
  // An object map writes each key before its value; the text "k" met again as a value is written
  // as R0.
  EXPECT_EQ(Serializer::run(objects), "My1:ki1i7R0h");

  auto texts = makeStringMap();
  texts->set("k", makeList());
  EXPECT_EQ(Serializer::run(texts), "by1:kahh");
}

TEST(Serializer, SharedObjectsAreWrittenInFull) {
  auto shared = makeList(1);
  // Lists are not written as references: the same list held twice is written out in full both
  // times.
  EXPECT_EQ(Serializer::run(makeList(shared, shared)), "aai1hai1hh");
}

TEST(Serializer, FunctionsCannotBeWritten) {
  auto f = fn([] { return 1; });
  EXPECT_EQ(errorOf(f), "Cannot serialize function");
  auto store = makeRecord();
  store->setField("ok", 1);
  store->setField("nested", makeList(1, makeList(f)));
  EXPECT_EQ(errorOf(store), "Cannot serialize function");
}

TEST(Serializer, ReflectedObjectsCarryTheirClassName) {
  auto p = platform::makePoint(1.5, 0);
  // A reflected object is written as c, its registered class name, its fields as name and value
  // pairs, then g; reading it back yields a Point.
  EXPECT_EQ(Serializer::run(p), "cy19:platform.geom.Pointy1:xd1.5y1:yd0g");
  auto back = Unserializer::run(Serializer::run(p)).as<platform::Point>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 1.5);
}

namespace {
// Not registered by name, so it could never be read back.
class Unnamed : public Object {};
}  // namespace

TEST(Serializer, UnregisteredObjectsCannotBeWritten) {
  // Only the prefix is checked, since the rest of the message is not fixed by this test.
  EXPECT_EQ(errorOf(std::make_shared<Unnamed>()).rfind("Cannot serialize ", 0), 0u);
}

TEST(Serializer, CarriedTypesRoundTrip) {
  auto date = std::make_shared<Date>(1700000000123.0);
  // A date is v followed by its time in milliseconds.
  EXPECT_EQ(Serializer::run(date), "v1700000000123");
  EXPECT_EQ(Unserializer::run("v1700000000123").as<Date>()->time, 1700000000123.0);

  auto bytes = std::make_shared<Bytes>(std::string("\x00\xFF\x10hello", 8));
  std::string text = Serializer::run(bytes);
  // Bytes are written as s, the encoded length and an unpadded base64 text: 8 bytes give 11
  // characters. The loop covers each remainder of a length divided by 3, empty included.
  EXPECT_EQ(text, "s11:AP8QaGVsbG8");
  EXPECT_EQ(Unserializer::run(text).as<Bytes>()->data, bytes->data);
  for (std::string b : {"", "a", "ab", "abc", "abcd"})
    EXPECT_EQ(Unserializer::run(Serializer::run(std::make_shared<Bytes>(b))).as<Bytes>()->data, b);

  auto e = std::make_shared<EnumValue>("game.State", "Hiding", makeList(2, "x"));
  // An enum value is w, its type name, its constructor name, ":" with the argument count, then
  // each argument; with no arguments the count is 0.
  EXPECT_EQ(Serializer::run(e), "wy10:game.Statey6:Hiding:2i2y1:x");
  auto eBack = Unserializer::run(Serializer::run(e)).as<EnumValue>();
  ASSERT_TRUE(eBack);
  EXPECT_EQ(eBack->constructor, "Hiding");
  EXPECT_EQ(eBack->args->get(1).str(), "x");
  EXPECT_EQ(Serializer::run(std::make_shared<EnumValue>("E", "A")), "wy1:Ey1:A:0");

  auto cls = std::make_shared<ClassValue>("platform.geom.Point", false);
  // A class value is A and its name; reading it back looks the name up in the registry, and the
  // enum flag of a class value survives the round trip.
  EXPECT_EQ(Serializer::run(cls), "Ay19:platform.geom.Point");
  EXPECT_EQ(Unserializer::run("Ay19:platform.geom.Point").as<ClassValue>()->info, &platform::Point::staticClass());
  EXPECT_TRUE(
      Unserializer::run(Serializer::run(std::make_shared<ClassValue>("game.State", true))).as<ClassValue>()->isEnum);
}

namespace {
// Writes itself as two integers, read back in the same order.
class Pair : public Object, public CustomSerialized {
  // Pair declares both reflection and a custom hook, so its serialize and unserialize set the
  // layout between the class name and the closing g.
  RT_OBJECT(Pair)
 public:
  int32_t a = 0, b = 0;
  void serialize(Serializer& s) const override {
    s.serialize(a);
    s.serialize(b);
  }
  void unserialize(Unserializer& u) override {
    a = u.unserialize().toInt();
    b = u.unserialize().toInt();
  }
};
RT_REFLECT(Pair, "test.Pair", Object) {}
}  // namespace

TEST(Serializer, CustomHookWritesItsOwnLayout) {
  auto p = std::make_shared<Pair>();
  p->a = 4;
  p->b = -1;
  // C opens a custom-written object: name, whatever the hook wrote (i4, i-1), then g.
  EXPECT_EQ(Serializer::run(p), "Cy9:test.Pairi4i-1g");
  auto back = Unserializer::run("Cy9:test.Pairi4i-1g").as<Pair>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->b, -1);
  // The hook reads two values and an extra i2 sits before g, so reading fails instead of skipping
  // it.
  EXPECT_THROW(Unserializer::run("Cy9:test.Pairi4i-1i2g"), Error);  // the hook must end at "g"
}

TEST(Serializer, DepthIsCapped) {
  Value v = makeList();
  // The innermost list plus kMaxDepth - 1 wrappers is kMaxDepth levels and is still written; two
  // more wrappers go past the cap.
  for (int i = 0; i < Serializer::kMaxDepth - 1; ++i) v = makeList(v);
  EXPECT_NO_THROW(Serializer::run(v));
  v = makeList(v);
  v = makeList(v);
  EXPECT_EQ(errorOf(v).rfind("Cannot serialize: nesting deeper", 0), 0u);
}

TEST(Serializer, LengthIsCapped) {
  // A list that shares itself level after level expands to 2^20 items when written.
  Value v = makeList(1);
  for (int i = 0; i < 20; ++i) v = makeList(v, v);
  Serializer s;
  s.setMaxLength(1000);
  // The cap is set on a Serializer instance, and each item counts when written, whether or not it
  // was shared.
  EXPECT_THROW(s.serialize(v), Error);
}

TEST(Serializer, EverythingWrittenReadsBackTheSame) {
  auto inner = makeStringMap();
  inner->set("list", makeList(1, 2.5, Value(), "t", false));
  inner->set("ints", makeIntMap());
  auto store = makeRecord();
  store->setField("a", inner);
  store->setField("b", "list");
  store->setField("c", -2147483647 - 1);
  store->setField("d", 1e-300);
  std::string text = Serializer::run(store);
  // Writing, reading back and writing again must give the same text, including the smallest 32-bit
  // integer and a float near the bottom of the double range.
  EXPECT_EQ(Serializer::run(Unserializer::run(text)), text);
}
