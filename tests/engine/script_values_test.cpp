// Script statics on values and texts: equality, booleans and numbers from any value,
// text order, default values, random integers, the font lookup, standard Base64 and
// the "~x" escape form, directly and by name.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/models/Font.h"
#include "runtime/ClassInfo.h"
#include "runtime/Error.h"
#include "runtime/Random.h"

using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;

namespace {

// Throws with the method's name when no such static exists, so a misspelt name fails with a clear
// message. The args vector stays alive for the whole invoke, as rt::Args points into its data.
rt::Value byName(const char* name, std::vector<rt::Value> args) {
  const auto* method = Script::staticClass().staticMethod(name);
  if (!method) throw std::runtime_error(std::string("no static ") + name);
  return method->invoke(rt::Args(args.data(), args.size()));
}

}  // namespace

TEST(ScriptValues, EqualityBooleansAndPresence) {
  auto list = std::make_shared<rt::List>();
  // Nulls match each other but not 0. Int 1 matches double 1.0, and texts compare by content. Two
  // distinct empty lists differ, so objects compare by identity.
  EXPECT_TRUE(Script::sameAs(rt::Value(), rt::Value()));
  EXPECT_FALSE(Script::sameAs(rt::Value(), rt::Value(0)));
  EXPECT_TRUE(Script::sameAs(rt::Value(1), rt::Value(1.0)));
  EXPECT_TRUE(Script::sameAs(rt::Value("ab"), rt::Value(std::string("ab"))));
  EXPECT_FALSE(Script::sameAs(rt::Value(list), rt::Value(std::make_shared<rt::List>())));
  // True when the first value matches any of the rest: 2 matches 2.0.
  EXPECT_TRUE(Script::sameAsAny(rt::Value(2), rt::Value(1), rt::Value(2.0)));

  // Only the exact lowercase text "true" or the boolean true count as true; the number 1 and null
  // do not.
  EXPECT_TRUE(Script::asBoolean(rt::Value("true")));
  EXPECT_FALSE(Script::asBoolean(rt::Value("TRUE")));
  EXPECT_FALSE(Script::asBoolean(rt::Value(1)));
  EXPECT_FALSE(Script::asBoolean(rt::Value()));
  EXPECT_TRUE(Script::asBoolean(rt::Value(true)));

  // 0 and false count as values, and so does an empty list; empty text and null do not.
  EXPECT_TRUE(Script::hasValue(rt::Value(0)));
  EXPECT_TRUE(Script::hasValue(rt::Value(false)));
  EXPECT_FALSE(Script::hasValue(rt::Value("")));
  EXPECT_TRUE(Script::hasValue(rt::Value(list)));
  EXPECT_FALSE(Script::hasValue(rt::Value()));
  EXPECT_TRUE(Script::isPrimitive(rt::Value(2.5)));
  EXPECT_FALSE(Script::isPrimitive(rt::Value("1")));

  // The default follows the value's kind: 0 for numbers, "" for text, false for booleans and null
  // for objects.
  EXPECT_EQ(Script::getDefaultValue(rt::Value(7)), rt::Value(0));
  EXPECT_EQ(Script::getDefaultValue(rt::Value("x")), rt::Value(""));
  EXPECT_EQ(Script::getDefaultValue(rt::Value(true)), rt::Value(false));
  EXPECT_TRUE(Script::getDefaultValue(rt::Value(list)).isNull());
}

TEST(ScriptValues, NumbersAndTextOrder) {
  // Text is parsed from its leading number: "3.5e2" gives 350, a leading space is skipped and
  // "12abc" stops at 12. Text with no digits gives NaN. true gives 1 and null gives 0.
  EXPECT_EQ(Script::asNumber(rt::Value("3.5e2")), 350);
  EXPECT_EQ(Script::asNumber(rt::Value(" 42")), 42);
  EXPECT_EQ(Script::asNumber(rt::Value("12abc")), 12);
  EXPECT_TRUE(std::isnan(Script::asNumber(rt::Value("abc"))));
  EXPECT_EQ(Script::asNumber(rt::Value(true)), 1);
  EXPECT_EQ(Script::asNumber(rt::Value()), 0);
  EXPECT_EQ(Script::asNumber(rt::Value(7)), 7.0);

  // The third argument chooses the direction; -1 asks whether the first text comes before the
  // second.
  EXPECT_TRUE(Script::strCompare("abc", "abd", -1));
  EXPECT_FALSE(Script::strCompare("abc", "abd", 0));   // 0 asks "after"
  EXPECT_TRUE(Script::strCompareBefore("ab", "abc"));  // a prefix sorts first
  // Byte 0xC3 is 195 and 'z' is 122, so the first text sorts after.
  EXPECT_TRUE(Script::strCompareAfter("\xC3", "z"));   // byte codes, not signed chars
  // Calls by name turn numbers into text, and '1' comes before '9'.
  EXPECT_EQ(byName("strCompareAfter", {rt::Value(10), rt::Value(9)}), rt::Value(false));  // "10" before "9"
}

TEST(ScriptValues, RandomIntegersIncludeBothTruncatedBounds) {
  // A fixed seed makes the 300 draws repeatable.
  rt::Random::seed(7);
  std::set<int32_t> seen;
  // The bounds may come in either order; randomInt(3, 1) yields 1, 2 and 3, both ends included.
  for (int i = 0; i < 300; ++i) seen.insert(Script::randomInt(3, 1));
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
  // 2.9 and 2.1 both truncate to 2, so 2 is the only result.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Script::randomInt(2.9, 2.1), 2);
  for (int i = 0; i < 50; ++i) {
    // Swapped bounds are accepted; the result lies in [-5, 5), with the upper end excluded.
    double f = Script::randomFloatBetween(5, -5);
    EXPECT_TRUE(f >= -5 && f < 5);
  }
  EXPECT_EQ(Script::randomFloatBetween(4, 4), 4);
}

TEST(ScriptValues, Base64RoundTripsEveryLength) {
  // The length 15 must be given explicitly, because the literal starts with a NUL byte.
  const std::string bytes("\x00\xFF\x10 any bytes\x80", 15);
  // Each full 3 bytes make 4 characters. One leftover byte makes 2 characters plus "==", and two
  // make 3 plus "=". For example, the single byte 0x00 gives "AA==".
  const char* expected[] = {"", "AA==", "AP8=", "AP8Q", "AP8QIA==", "AP8QIGE=", "AP8QIGFu"};
  for (size_t n = 0; n <= bytes.size(); ++n) {
    std::string text = Script::toBase64(rt::Value(std::make_shared<rt::Bytes>(bytes.substr(0, n))));
    if (n < std::size(expected)) {
      EXPECT_EQ(text, expected[n]);
    }
    EXPECT_EQ(text.size() % 4, 0u) << n;
    EXPECT_EQ(Script::fromBase64(text)->data, bytes.substr(0, n)) << n;
  }
  // A text value is encoded from its bytes: "Man" gives "TWFu".
  EXPECT_EQ(Script::toBase64(rt::Value("Man")), "TWFu");
  // Padding in the middle, a character outside the alphabet and padding alone all raise the same
  // error.
  for (const char* bad : {"AB=CD", "A*", "===="}) {
    try {
      Script::fromBase64(bad);
      ADD_FAILURE() << bad;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.value().toString(), "BaseCode : invalid encoded char") << bad;
    }
  }
}

// Each UTF-8 sequence becomes "~x" plus its code point in at least four hex digits: é is 00E9, €
// is 20AC, and the emoji needs five digits, 1F600. A lone continuation byte 0x80 gives 0000.
TEST(ScriptValues, NonAsciiRunsBecomeEscapes) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"caf\xC3\xA9", "caf~x00E9"},
      {"a\xE2\x82\xAC"
       "b",
       "a~x20ACb"},
      {"\x80", "~x0000"},
      {"\xF0\x9F\x98\x80!", "~x1F600!"},
      {"plain", "plain"},
      {"\xC3\xA9\xC3\xA8", "~x00E9~x00E8"},
      {"\xE2\x82", "~x2080"},  // cut short: the missing byte reads as 0
  };
  for (auto& c : cases) EXPECT_EQ(Script::convertToPseudoUnicode(c.in), c.out) << c.in;
  // Each 0xFF byte claims a longer sequence than the text holds, yet the call must still return
  // text.
  EXPECT_FALSE(Script::convertToPseudoUnicode("\xFF\xFF\xFF").empty());  // no overflow
}

TEST(ScriptValues, FontsByIdAndByName) {
  // Font lookup runs against the engine this harness sets up.
  EngineHarness h;
  auto font = Script::getFont(39);
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->getHeight(), 0);
  EXPECT_EQ(Script::getFont(123456), nullptr);
  EXPECT_THROW(Script::getFont(9001), rt::Error);  // an actor type
  EXPECT_EQ(byName("getFont", {rt::Value(39)}).as<com::quentyl::models::Font>(), font);
  // Two nulls become bounds of 0 and 0, so the result is 0.
  EXPECT_EQ(byName("randomInt", {rt::Value(), rt::Value()}), rt::Value(0));
}
