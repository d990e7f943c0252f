/*
 * Checks the DataValues readers that turn attribute text into values. Numbers are read from the
 * front of the text after any leading blanks, so trailing junk is ignored, and text with no number
 * gives 0 for integers and NaN for reals. Booleans need the exact word true, and comma lists keep
 * every field untrimmed. The attribute helpers run the same readers on an XML element and raise a
 * text error naming the element and the attribute when one is absent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/DataValues.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"

using com::quentyl::io::DataValues;

TEST(DataValues, Integers) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"42", 42},
      {"  -7", -7},
      {"+5", 5},
      {"12abc", 12},
      {"3.9", 3},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"0x1F", 31},
      {"0XfF", 255},
      {"0xFF000000", static_cast<int32_t>(0xFF000000u)},
      {"0x", 0},
      {"0xg", 0},
      {"-0x10", -16},
      // Too many digits wrap to the low 32 bits instead of overflowing.
      {"2147483648", static_cast<int32_t>(0x80000000u)},
      {"99999999999999999999", 0x630FFFFF},
  };
  // Each text is read only as far as its digits go: "12abc" stops at the letter, "3.9" stops at
  // the point, and "- 5" gives 0 because the blank after the sign ends the number. 2147483648
  // keeps only its low 32 bits and so comes back as the most negative int32.
  for (auto& c : cases) EXPECT_EQ(DataValues::toInt(c.text), c.value) << c.text;
}

TEST(DataValues, Reals) {
  struct Case {
    const char* text;
    double value;  // NaN: no number
  } cases[] = {
      {"1.5", 1.5},  {" -2e3x", -2000}, {".5", 0.5}, {"5.", 5},  {"0.0", 0}, {"1e", 1},
      {"7e-1", 0.7}, {"abc", NAN},      {"", NAN},   {".", NAN}, {"-", NAN}, {"e5", NAN},
  };
  for (auto& c : cases) {
    // "1e" reads as 1 because an exponent with no digits is left off, while ".", "-" and "e5" have
    // no digits to start a number and give NaN rather than 0.
    double got = DataValues::toReal(c.text);
    // NaN never equals itself, so the NaN cases are checked with isnan instead of
    // EXPECT_DOUBLE_EQ.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(got)) << c.text;
    else
      EXPECT_DOUBLE_EQ(got, c.value) << c.text;
  }
}

TEST(DataValues, BooleansAreTrueOnlyForExactTrue) {
  EXPECT_TRUE(DataValues::toBool("true"));
  // Other capitalisations, surrounding blanks and other words meaning yes all read as false.
  for (const char* text : {"True", "TRUE", "1", "", " true", "true ", "yes"})
    EXPECT_FALSE(DataValues::toBool(text)) << text;
}

TEST(DataValues, CommaListsSplitAtEveryCommaWithoutTrimming) {
  using V = std::vector<std::string>;
  // An empty text is one empty field rather than none, and a lone comma gives two empty fields.
  EXPECT_EQ(DataValues::splitList(""), V{""});
  EXPECT_EQ(DataValues::splitList("a,,b"), (V{"a", "", "b"}));
  EXPECT_EQ(DataValues::splitList(" a , b"), (V{" a ", " b"}));
  EXPECT_EQ(DataValues::splitList(","), (V{"", ""}));
  // A field that does not read becomes 0 in its place, so the result keeps one entry per field:
  // "x" and the empty field both give 0, and "0x10" gives 16.
  EXPECT_EQ(DataValues::toIntList("25,9,,x,0x10"), (std::vector<int32_t>{25, 9, 0, 0, 16}));
  EXPECT_EQ(DataValues::toIntList(""), (std::vector<int32_t>{0}));  // an empty list text is one 0
  // The trailing comma adds a third, empty field, which is kept as NaN rather than dropped.
  auto reals = DataValues::toRealList("1.5, 2,");
  ASSERT_EQ(reals.size(), 3u);
  EXPECT_EQ(reals[1], 2.0);  // leading blank skipped by the number reader
  EXPECT_TRUE(std::isnan(reals[2]));
}

TEST(DataValues, RequiredAttributesOfAnElement) {
  auto doc =
      platform::XmlDocument::parse(R"(<tile id="0x0A" pan="-0.5" stream="TRUE" loop="true" durations="25,9,100"/>)");
  auto tile = doc.root();
  // Hex text is accepted in attributes as well, so "0x0A" gives 10, and "TRUE" on stream reads as
  // false.
  EXPECT_EQ(DataValues::intAttribute(tile, "id"), 10);
  EXPECT_EQ(DataValues::realAttribute(tile, "pan"), -0.5);
  EXPECT_FALSE(DataValues::boolAttribute(tile, "stream"));
  EXPECT_TRUE(DataValues::boolAttribute(tile, "loop"));
  EXPECT_EQ(DataValues::intListAttribute(tile, "durations"), (std::vector<int32_t>{25, 9, 100}));
  // An absent attribute raises a text error whose message names the element's tag and then the
  // attribute.
  try {
    DataValues::intAttribute(tile, "frames");
    FAIL() << "a missing attribute must raise";
  } catch (const rt::Error& e) {
    EXPECT_TRUE(e.isText());
    EXPECT_STREQ(e.what(), "tile is missing attribute frames");
  }
}
