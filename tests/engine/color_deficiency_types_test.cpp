/*
 * Checks the enumeration of colour-deficiency kinds: its eight values come back by index and by
 * exact name in declaration order, and the runtime registry exposes them as static fields that are
 * the same objects, while refusing to create new instances by name.
 */
#include <gtest/gtest.h>

#include "engine/utils/ColorDeficiencyTypes.h"
#include "runtime/ClassInfo.h"

using com::quentyl::utils::ColorDeficiencyTypes;

TEST(ColorDeficiencyTypes, ValuesInDeclarationOrder) {
  const char* names[] = {"Protanopia", "Protanomaly", "Deuteranopia",  "Deuteranomaly",
                         "Tritanopia", "Tritanomaly", "Achromatopsia", "Achromatomaly"};
  for (int32_t i = 0; i < ColorDeficiencyTypes::COUNT; ++i) {
    auto v = ColorDeficiencyTypes::byIndex(i);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->index(), i);
    EXPECT_EQ(v->name(), names[i]);
    EXPECT_EQ(ColorDeficiencyTypes::byName(names[i]), v);
  }
  // An index of COUNT or above, or a negative one, yields null, and the name lookup is
  // case-sensitive.
  EXPECT_EQ(ColorDeficiencyTypes::byIndex(8), nullptr);
  EXPECT_EQ(ColorDeficiencyTypes::byIndex(-1), nullptr);
  EXPECT_EQ(ColorDeficiencyTypes::byName("tritanopia"), nullptr);
}

TEST(ColorDeficiencyTypes, TextFormAndLookupByName) {
  EXPECT_EQ(rt::Value(ColorDeficiencyTypes::Tritanopia).toString(), "ColorDeficiencyTypes.Tritanopia");
  const rt::ClassInfo* cls = rt::registry::find("com.quentyl.utils.ColorDeficiencyTypes");
  ASSERT_NE(cls, nullptr);
  rt::Value v = cls->staticField("Achromatopsia")->get();
  EXPECT_TRUE(v.same(rt::Value(ColorDeficiencyTypes::Achromatopsia)));
  EXPECT_EQ(v.object()->getField("index").intValue(), 6);
  // Creating this enumeration through the registry gives null, so the declared values are the only
  // ones reachable by name.
  EXPECT_EQ(rt::registry::create("com.quentyl.utils.ColorDeficiencyTypes"), nullptr);
}
