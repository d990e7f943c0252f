/*
 * Reads the tagged text format back into runtime values. Integers and floats keep their kind.
 * Texts are unescaped. Back-references reach earlier texts and earlier containers. A raised value
 * becomes a thrown error. Malformed input fails with a text error whose opening words name the
 * fault. Caps on nesting, on the values that references expand to, on null runs and on raised
 * values keep hostile text from taking unbounded time or memory. Reading stops after one value, so
 * trailing text is ignored.
 */
#include "runtime/Unserializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "runtime/Date.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Record.h"
#include "runtime/Serializer.h"

using namespace rt;

namespace {
// Returns the text of a text error, "non-text error" when the error carries another kind of value,
// and "no error" when the text reads without one.
std::string failureOf(std::string_view text) {
  try {
    Unserializer::run(text);
  } catch (const Error& e) {
    return e.isText() ? e.value().str() : "non-text error";
  }
  return "no error";
}

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
}  // namespace

TEST(Unserializer, NumbersKeepTheirKind) {
  Value i3 = Unserializer::run("i3"), d3 = Unserializer::run("d3");
  EXPECT_TRUE(i3.isInt());
  EXPECT_EQ(i3.intValue(), 3);
  EXPECT_TRUE(d3.isFloat());
  EXPECT_EQ(d3.floatValue(), 3.0);
  EXPECT_TRUE(Unserializer::run("z").isInt());
  EXPECT_TRUE(Unserializer::run("d0").isFloat());
  EXPECT_EQ(Unserializer::run("i-17").intValue(), -17);
  // 4294967301 is 2^32 + 5, so keeping the low 32 bits gives 5.
  EXPECT_EQ(Unserializer::run("i4294967301").intValue(), 5);  // integers wrap at 32 bits
  EXPECT_EQ(Unserializer::run("d1e+21").floatValue(), 1e21);
  EXPECT_EQ(Unserializer::run("d-0.25").floatValue(), -0.25);
  EXPECT_TRUE(std::isnan(Unserializer::run("k").floatValue()));
  // A "d" with no digits reads as NaN instead of failing.
  EXPECT_TRUE(std::isnan(Unserializer::run("d").floatValue()));
  EXPECT_EQ(Unserializer::run("m").floatValue(), -INFINITY);
  EXPECT_EQ(Unserializer::run("p").floatValue(), INFINITY);
  EXPECT_TRUE(Unserializer::run("t").boolValue());
  EXPECT_FALSE(Unserializer::run("f").boolValue());
  EXPECT_TRUE(Unserializer::run("n").isNull());
}

TEST(Unserializer, TextsAndListsOfTheFormat) {
  EXPECT_EQ(Unserializer::run("y9:a%20b%26c").str(), "a b&c");
  // As well as %-escapes, "+" decodes to a space and lower-case hex digits are accepted.
  EXPECT_EQ(Unserializer::run("y3:a+b").str(), "a b");
  EXPECT_EQ(Unserializer::run("y6:%c3%A9").str(), "\xC3\xA9");
  auto l = Unserializer::run("ai1u2y1:xnh").list();
  ASSERT_TRUE(l);
  ASSERT_EQ(l->length(), 5);
  EXPECT_EQ(l->get(0).intValue(), 1);
  EXPECT_TRUE(l->get(1).isNull() && l->get(2).isNull() && l->get(4).isNull());
  EXPECT_EQ(l->get(3).str(), "x");
  EXPECT_EQ(Unserializer::run("li1i2h").list()->length(), 2);  // a linked list reads as a list
}

TEST(Unserializer, WorkedExampleReadsBack) {
  auto r = Unserializer::run("oy9:SaveSlot1by8:SaveDatey15:3%2F7%2012%3A05y9:GameTimeri125hR3i130g").as<Record>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->fieldNames(), (std::vector<std::string>{"SaveSlot1", "GameTimer"}));
  auto slot = r->getField("SaveSlot1").stringMap();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->get("SaveDate").str(), "3/7 12:05");
  EXPECT_EQ(slot->get("GameTimer").intValue(), 125);
  EXPECT_EQ(r->getField("GameTimer").intValue(), 130);
}

TEST(Unserializer, MapsOfEveryKeyKind) {
  auto b = Unserializer::run("by1:ai1i2i3h").stringMap();
  EXPECT_EQ(b->get("a").intValue(), 1);
  // The map's second key was written as the integer i2 and is stored under its text "2".
  EXPECT_EQ(b->get("2").intValue(), 3);  // a key is taken as the text of what was read
  auto q = Unserializer::run("q:1i2:-3nh").intMap();
  EXPECT_EQ(q->get(1).intValue(), 2);
  EXPECT_TRUE(q->exists(-3));
  auto m = Unserializer::run("My1:ki1i7R0h").objectMap();
  EXPECT_EQ(m->get(Value("k")).intValue(), 1);
  EXPECT_EQ(m->get(Value(7)).str(), "k");
}

TEST(Unserializer, ReferencesShareEarlierObjects) {
  // Containers are numbered from 0 as they start: the outer list is 0 and the inner list 1, so r1
  // makes the second item the very same inner list.
  auto l = Unserializer::run("aai1hr1h").list();
  ASSERT_EQ(l->length(), 2);
  EXPECT_EQ(l->get(0).list(), l->get(1).list());
  // Indexes count lists, maps and records in the order they start.
  auto r = Unserializer::run("oy1:aby1:bahhy1:cr2g").as<Record>();
  EXPECT_EQ(r->getField("c").list(), r->getField("a").stringMap()->get("b").list());
}

TEST(Unserializer, ErrorValuesAreRaised) {
  try {
    // x raises the value that follows it; an integer raised this way stays an integer, and is not
    // a text error.
    Unserializer::run("xi5");
    FAIL();
  } catch (const Error& e) {
    EXPECT_TRUE(e.value().isInt());
    EXPECT_EQ(e.value().intValue(), 5);
  }
  EXPECT_EQ(failureOf("xy4:oops"), "oops");
}

TEST(Unserializer, DatesInBothForms) {
  EXPECT_EQ(Unserializer::run("v1500").as<Date>()->time, 1500.0);
  std::tm tm{};
  tm.tm_year = 2021 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 7;
  tm.tm_hour = 12;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  tm.tm_isdst = -1;
  // A date in text form is read as local time, so the expected value comes from mktime on the same
  // fields, in milliseconds.
  double expected = static_cast<double>(std::mktime(&tm)) * 1000.0;
  EXPECT_EQ(Unserializer::run("v2021-03-07 12:05:09").as<Date>()->time, expected);
}

TEST(Unserializer, MalformedTextIsAnError) {
  struct Case {
    const char* text;
    const char* failure;  // the start of the error text
  } cases[] = {
      {"", "Unexpected end of text"},
      {"j", "Invalid char code 106"},
      {"y5:abc", "Invalid string length"},
      {"y-1:", "Invalid length"},
      {"y3abc", "Expected ':'"},
      {"y2:%4", "Invalid escape in string"},
      {"y3:%zz", "Invalid escape in string"},
      {"R0", "Invalid string reference"},
      {"ay1:aR1h", "Invalid string reference"},
      {"r0", "Invalid reference"},
      {"ai1r1h", "Invalid reference"},
      {"ar0h", "Invalid reference to an object still being read"},
      {"ai1", "Unexpected end of text"},
      {"ai1u2", "Unexpected end of text"},
      {"oy1:a", "Unexpected end of text"},
      {"oi1i2g", "Invalid object key"},
      {"by1:a", "Unexpected end of text"},
      {"q1i2h", "Invalid integer map key"},
      {"au-3h", "Invalid length"},
      {"cy7:Nowhereg", "Class not found Nowhere"},
      {"Ay7:Nowhere", "Class not found Nowhere"},
      {"cy6:Objectg", "Class not found Object"},
      {"s5:AAAAA", "Invalid bytes length"},
      {"s9:AAAA", "Invalid bytes length"},
      {"s4:A!AA", "Invalid bytes character"},
      {"v2021-03-07", "Invalid date"},
      {"v2021-03-07T12:05:09", "Invalid date"},
      {"wy1:Ey1:A", "Unexpected end of text"},
      {"wy1:Ey1:A:2i1", "Unexpected end of text"},
      {"cy19:platform.geom.Pointy1:zi1g", "Invalid field:z"},
  };
  // Only the start of each message is fixed; rfind at position 0 checks it is a prefix.
  for (auto& c : cases) {
    std::string f = failureOf(c.text);
    EXPECT_EQ(f.rfind(c.failure, 0), 0u) << c.text << " gave " << f;
  }
}

TEST(Unserializer, NestingIsCapped) {
  int ok = Unserializer::kMaxDepth - 1;
  // kMaxDepth - 1 nested lists around a null are still read; 100000 of them fail on depth instead
  // of overflowing the stack.
  EXPECT_NO_THROW(Unserializer::run(repeat("a", ok) + "n" + repeat("h", ok)));
  std::string deep = repeat("a", 100000) + repeat("h", 100000);
  EXPECT_EQ(failureOf(deep).rfind("Nesting deeper than", 0), 0u);
  // Unfinished records and chains of raised lists also stop at the depth cap, before what they
  // hold is checked.
  EXPECT_EQ(failureOf(repeat("o", 1000)).rfind("Nesting deeper than", 0), 0u);
  EXPECT_EQ(failureOf(repeat("xa", 1000)).rfind("Nesting deeper than", 0), 0u);
}

TEST(Unserializer, ReferencesCannotBuildDepthBeyondTheCap) {
  // Each list holds the previous one by reference, one level deeper each time: the text
  // stays shallow but the value would not be.
  std::string text = "aah";
  // The text opens with the outer list 0 and its empty list 1; each added list takes the next
  // index and refers back to the one before it, so every reference adds a level of depth.
  for (int i = 0; i < 400; ++i) text += "ar" + std::to_string(i + 1) + "h";
  text += "h";
  EXPECT_EQ(failureOf(text).rfind("Nesting deeper than", 0), 0u);
}

TEST(Unserializer, ExpansionIsCapped) {
  // Each list holds the previous one twice: 60 levels would expand to 2^60 values.
  std::string text = "aai1h";
  // Each level lists the one before it twice, so the count of values doubles each time even though
  // the text grows only linearly.
  for (int i = 0; i < 60; ++i) text += "ar" + std::to_string(i + 1) + "r" + std::to_string(i + 1) + "h";
  text += "h";
  EXPECT_EQ(failureOf(text).rfind("Text expands to too many values", 0), 0u);
  // A long text repeated through "R" counts each time.
  std::string texts = "ay100000:" + std::string(100000, 'a') + repeat("R0", 2000) + "h";
  // 2000 references to one 100000-character text would expand to 2e8 characters.
  EXPECT_EQ(failureOf(texts).rfind("Text expands to too many values", 0), 0u);
  // A single u count is capped on its own, before any list is built.
  EXPECT_EQ(failureOf("au2000000h").rfind("Too many nulls", 0), 0u);
  // Found by fuzzing: 68 bytes holding a raised list of 700,000 nulls took seconds to
  // read and to become the error's message.
  EXPECT_EQ(failureOf("xau700000h").rfind("Too many nulls", 0), 0u);
  const std::string nulls = "au" + std::to_string(Unserializer::kMaxNulls) + "h";
  // A run of exactly kMaxNulls is still read.
  EXPECT_EQ(Unserializer::run(nulls).list()->items.size(), static_cast<size_t>(Unserializer::kMaxNulls));
  // A raised value becomes its error's text at once: a large one is refused, one of the
  // most units a raised value may have is still raised.
  EXPECT_EQ(failureOf("xau5000h").rfind("Raised value too large", 0), 0u);
  const std::string most = "xau" + std::to_string(Unserializer::kMaxRaised - 2) + "h";
  // At the raised-value limit the list itself is raised, so the error carries a list, not text.
  EXPECT_EQ(failureOf(most), "non-text error");
}

TEST(Unserializer, ReadsOneValueAndIgnoresTheRest) {
  Unserializer u("i1i2");
  EXPECT_EQ(u.unserialize().intValue(), 1);
  // position is the offset after the value read: "i1" ends at 2, where the second value starts.
  EXPECT_EQ(u.position(), 2u);
  EXPECT_EQ(u.unserialize().intValue(), 2);
  EXPECT_EQ(Unserializer::run("ogtrailing").as<Record>()->fieldNames().size(), 0u);
}
