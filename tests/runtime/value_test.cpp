/*
 * Checks the runtime's value type and its helpers. Values print as text, keep integers and floats
 * apart, compare numbers by value and references by identity, and convert between kinds. Lists
 * find items by equality or by identity, and ordered maps keep insertion order and can be pinned.
 * A reflection registry creates classes by dotted name and reaches their fields, methods and
 * properties, with fields converted to their declared kind. Also covered: the identity of bound
 * functions, errors carrying any value, and the format of trace lines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "runtime/Convert.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Record.h"
#include "runtime/Reflect.h"
#include "runtime/Trace.h"

using namespace rt;

TEST(Value, TextForms) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value(), "null"},
      {Value(3), "3"},
      {Value(-7), "-7"},
      {Value(3.0), "3"},
      {Value(0.5), "0.5"},
      {Value(1e21), "1e+21"},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value("a b"), "a b"},
      {Value(0.1 + 0.2), "0.3"},
      {Value(std::nan("")), "NaN"},
      {Value(makeList(1, "x", Value())), "[1,x,null]"},
  };
  for (auto& c : cases) EXPECT_EQ(c.v.toString(), c.text);
}

TEST(Value, IntegerAndFloatStayDistinct) {
  EXPECT_TRUE(Value(3).isInt());
  EXPECT_TRUE(Value(3.0).isFloat());
  // == compares numbers by value, while same also tells integer from float.
  EXPECT_TRUE(Value(3) == Value(3.0));  // numbers compare by value
  EXPECT_FALSE(Value(3).same(Value(3.0)));
}

TEST(Value, EqualityByIdentityForReferences) {
  auto a = makeList(1, 2);
  auto b = makeList(1, 2);
  EXPECT_TRUE(Value(a) == Value(a));
  EXPECT_FALSE(Value(a) == Value(b));
  EXPECT_TRUE(Value("abc") == Value(std::string("abc")));
  // A text never equals a number, and null equals nullptr but not 0.
  EXPECT_FALSE(Value("1") == Value(1));
  EXPECT_TRUE(Value() == Value(nullptr));
  EXPECT_FALSE(Value() == Value(0));
}

// A list finds and removes an item by equality or by identity: 3 equals 3.0 but is
// not the same value; only the first match goes.
TEST(List, FindsAndRemovesByEqualityOrByIdentity) {
  // The float 3.0 comes first: indexOf matches it by value, indexOfSame skips to the integer at
  // index 1, and removeSame removes only that one.
  auto l = makeList(3.0, 3, 3);
  EXPECT_EQ(l->indexOf(Value(3)), 0);
  EXPECT_EQ(l->indexOfSame(Value(3)), 1);
  EXPECT_TRUE(l->removeSame(Value(3)));
  EXPECT_EQ(l->length(), 2);
  EXPECT_TRUE(l->get(0).isFloat());
  EXPECT_TRUE(l->get(1).isInt());
  EXPECT_FALSE(l->removeSame(Value(4)));
  EXPECT_EQ(l->indexOfSame(Value("3")), -1);
}

// The one integer reader of the system: what it reads, where it stops, and when it
// finds no number.
TEST(Value, LeadingIntegers) {
  struct Case {
    const char* text;
    bool hex;
    std::optional<int32_t> value;
    size_t end;
  } cases[] = {
      {"42abc", true, 42, 2}, {"  -17 ", true, -17, 5},    {"+8", true, 8, 2},
      {"\f\v9", true, 9, 3},  {"0x1f!", true, 31, 4},      {"-0X1F", true, -31, 5},
      {"0x", true, 0, 2},     {"0xg", true, 0, 2},         {"0x1f", false, 0, 1},
      {"-", true, {}, 0},     {"", true, {}, 0},           {"abc", true, {}, 0},
      {" x1", false, {}, 0},  {"4294967297", true, 1, 10}, {"-2147483648", true, INT32_MIN, 11},
  };
  for (auto& c : cases) {
    // end starts at 99 so that each case, including those finding no number, shows leadingInt
    // writes it.
    size_t end = 99;
    // Leading whitespace including \f and \v is skipped and a sign is read. With hex on, "0x" is
    // consumed even with no hex digit after it (value 0, end 2); with hex off, "0x1f" stops after
    // the 0. When no digit is found the result is empty and end is 0. Values wrap at 32 bits:
    // 4294967297 gives 1.
    EXPECT_EQ(leadingInt(c.text, c.hex, &end), c.value) << '"' << c.text << '"';
    EXPECT_EQ(end, c.end) << '"' << c.text << '"';
  }
}

TEST(Value, Conversions) {
  // Floats truncate toward zero; a text is read by its leading integer, hex included, and gives 0
  // when none is found, while toFloat gives NaN.
  EXPECT_EQ(Value(3.9).toInt(), 3);
  EXPECT_EQ(Value(-3.9).toInt(), -3);
  EXPECT_EQ(Value("12abc").toInt(), 12);
  EXPECT_EQ(Value("0x1F").toInt(), 31);
  EXPECT_EQ(Value("x").toInt(), 0);
  EXPECT_TRUE(std::isnan(Value("x").toFloat()));
  EXPECT_DOUBLE_EQ(Value("-2.5e1z").toFloat(), -25.0);
  EXPECT_FALSE(Value().toBool());
  EXPECT_FALSE(Value(0).toBool());
  // An empty text is truthy, unlike null and 0.
  EXPECT_TRUE(Value("").toBool());
  EXPECT_EQ(truncToInt(4294967296.0 + 5), 5);  // keeps the low 32 bits
  // 2^32 + 5 keeps its low 32 bits as 5; infinity gives 0.
  EXPECT_EQ(truncToInt(INFINITY), 0);
}

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndRemovals) {
  StringMap m;
  m.set("b", 1);
  m.set("a", 2);
  m.set("c", 3);
  m.set("b", 4);
  m.remove("a");
  m.set("a", 5);
  std::vector<std::string> keys = m.keys();
  // Setting an existing key keeps its place; a key removed and set again goes to the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(m.get("b").toInt(), 4);
  EXPECT_TRUE(m.get("zzz").isNull());
}

TEST(ObjectMap, KeysByIdentity) {
  ObjectMap m;
  auto a = makeList();
  auto b = makeList();
  m.set(Value(a), 1);
  m.set(Value(b), 2);
  EXPECT_EQ(m.get(Value(a)).toInt(), 1);
  EXPECT_EQ(m.get(Value(b)).toInt(), 2);
  // Two lists with the same contents are two different keys.
  EXPECT_EQ(m.size(), 2u);
}

namespace {
struct Counter : Object {
  RT_OBJECT(Counter)
  int32_t count = 0;
  double rate = 1.5;
  std::string label = "x";
  ListPtr items;
  // Through reflection, add and reset are exposed as methods and get_double and set_double as the
  // property "double".
  int32_t add(int32_t n) { return count += n; }
  void reset() { count = 0; }
  int32_t get_double() { return count * 2; }
  int32_t set_double(int32_t v) { return count = v / 2; }
};
struct SubCounter : Counter {
  RT_OBJECT(SubCounter)
  bool flag = false;
};
}  // namespace

// Registers Counter under "test.Counter" with Object as base; each field, method and property is
// named by the string given here.
RT_REFLECT(Counter, "test.Counter", Object) {
  c.field("count", &Counter::count)
      .field("rate", &Counter::rate)
      .field("label", &Counter::label)
      .field("items", &Counter::items)
      .method("add", &Counter::add)
      .method("reset", &Counter::reset)
      .property("double", &Counter::get_double, &Counter::set_double);
}
// SubCounter's own field comes after the fields it takes from Counter.
RT_REFLECT(SubCounter, "test.SubCounter", Counter) { c.field("flag", &SubCounter::flag); }

TEST(Reflection, CreateByNameAndUseFieldsAndMethods) {
  ObjectPtr o = registry::create("test.SubCounter");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->className(), "test.SubCounter");
  // 4.7 is stored in the int32 field as 4, 12 in the text field as "12", and 1 in the bool field
  // as true.
  o->setField("count", Value(4.7));  // converted to the field's kind
  EXPECT_TRUE(o->getField("count").isInt());
  EXPECT_EQ(o->getField("count").toInt(), 4);
  o->setField("label", Value(12));
  EXPECT_EQ(o->getField("label").str(), "12");
  o->setField("flag", Value(1));
  EXPECT_TRUE(o->getField("flag").boolValue());
  // add(3) on 4 gives 7, so double reads 14; setting double to 10 stores 10 / 2 = 5 in count.
  EXPECT_EQ(o->call("add", 3).toInt(), 7);
  EXPECT_EQ(o->getField("double").toInt(), 14);
  o->setField("double", Value(10));
  EXPECT_EQ(o->getField("count").toInt(), 5);
  EXPECT_TRUE(o->call("reset").isNull());
  EXPECT_EQ(o->getField("count").toInt(), 0);
  EXPECT_TRUE(o->classInfo().isA(Counter::staticClass()));
  EXPECT_TRUE(o->hasMethod("add"));
  EXPECT_FALSE(o->hasMethod("nope"));
  EXPECT_THROW(o->call("nope"), Error);
  EXPECT_FALSE(registry::create("test.Missing"));
  auto names = o->fieldNames();
  EXPECT_EQ(names.front(), "count");
  EXPECT_EQ(names.back(), "flag");
}

// A dotted name names one class: registering the same class again is harmless, a
// second class under a name already taken is refused and the first stays.
TEST(Reflection, ASecondClassOfTheSameNameIsRefused) {
  const ClassInfo& first = Counter::staticClass();
  // Adding the very ClassInfo already registered does not throw.
  EXPECT_NO_THROW(registry::add(first));
  // static so the impostor lives past the test, as registry::add may keep it.
  static ClassInfo impostor("test.Counter", &Object::staticClass());
  try {
    registry::add(impostor);
    ADD_FAILURE() << "the second class was accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.value().str(), "Class defined twice: test.Counter");
  }
  // After the refusal, find and create still give the first class.
  EXPECT_EQ(registry::find("test.Counter"), &first);
  EXPECT_EQ(registry::create("test.Counter")->className(), "test.Counter");
  EXPECT_EQ(&registry::create("test.Counter")->classInfo(), &first);
}

TEST(Reflection, RecordsTakeAnyField) {
  auto r = makeRecord();
  r->setField("id", "a");
  r->setField("path", "b");
  EXPECT_EQ(r->fieldNames(), (std::vector<std::string>{"id", "path"}));
  EXPECT_EQ(r->getField("path").str(), "b");
  EXPECT_TRUE(r->getField("type").isNull());
}

TEST(Function, IdentityOfBoundMethods) {
  Counter c1, c2;
  auto f1 = bindMethod<&Counter::add>(&c1);
  auto f2 = bindMethod<&Counter::add>(&c1);
  auto f3 = bindMethod<&Counter::add>(&c2);
  auto g = bindMethod<&Counter::reset>(&c1);
  // Bound methods are equal when they bind the same method to the same object; a different object
  // or a different method makes them unequal.
  EXPECT_TRUE(Value(f1) == Value(f2));
  EXPECT_FALSE(Value(f1) == Value(f3));
  EXPECT_FALSE(Value(f1) == Value(g));
  EXPECT_EQ((*f1)(5).toInt(), 5);
  EXPECT_EQ(c1.count, 5);
  auto lam1 = fn([](int32_t a, double b) { return a + b; });
  auto lam2 = fn([](int32_t a, double b) { return a + b; });
  // Two lambdas with the same body are different functions; a function equals only itself.
  EXPECT_FALSE(Value(lam1) == Value(lam2));
  EXPECT_TRUE(Value(lam1) == Value(lam1));
  EXPECT_DOUBLE_EQ((*lam1)(2, 0.5).toFloat(), 2.5);
  // Called with no arguments, both parameters read null, which converts to 0 and 0.0.
  EXPECT_DOUBLE_EQ((*lam1)().toFloat(), 0.0);  // missing arguments read as null
}

TEST(Error, CarriesAnyValue) {
  try {
    throw Error(Value(42));
  } catch (const Error& e) {
    EXPECT_FALSE(e.isText());
    EXPECT_EQ(e.value().toInt(), 42);
  }
  try {
    throwText("bad");
  } catch (const Error& e) {
    EXPECT_TRUE(e.isText());
    EXPECT_STREQ(e.what(), "bad");
  }
}

TEST(Trace, LineFormat) {
  // Only the file's base name is kept; a null file prints as "?".
  EXPECT_EQ(formatTrace(Value("hi"), "/a/b/Engine.cpp", 12), "Engine.cpp:12: hi");
  EXPECT_EQ(formatTrace(Value(), nullptr, 0), "?:0: null");
  std::vector<std::string> lines;
  setTraceSink([&](const std::string& l) { lines.push_back(l); });
  RT_TRACE("x");
  // The sink is reset to an empty function so that later traces do not reach lines after it goes
  // out of scope.
  setTraceSink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("value_test.cpp:"), std::string::npos);
  EXPECT_NE(lines[0].find(": x"), std::string::npos);
}

TEST(OrderedMap, APinKeepsTheValuesThatLeaveUntilTheLastUnpin) {
  IntMap m;
  std::vector<std::weak_ptr<List>> held;
  for (int i = 0; i < 3; ++i) {
    auto l = makeList();
    held.push_back(l);
    m.set(i, Value(l));
  }
  {
    // Pins nest: values that leave the map while any pin is held, by removal, by being set over or
    // by clearing, stay alive until the last pin goes.
    IntMap::Pin outer(m);
    {
      IntMap::Pin inner(m);
      m.remove(0);
      m.set(1, Value(7));  // set over
      // Clearing the copy must not release the pinned values, since the copy shares no pin.
      IntMap copy = m;     // a copy has the entries only, and no pin
      copy.clear();
    }
    m.clear();
    EXPECT_TRUE(m.empty());
    // The outer pin is still held, so all three lists are still alive even though the map is
    // empty.
    for (auto& w : held) EXPECT_FALSE(w.expired());
  }
  for (auto& w : held) EXPECT_TRUE(w.expired());
  auto l = makeList();
  std::weak_ptr<List> loose = l;
  m.set(9, Value(std::move(l)));
  // With no pin held, removal releases the value at once.
  m.remove(9);  // unpinned: released at once
  EXPECT_TRUE(loose.expired());
}
