/*
 * Builds the eight deficiency values once, in index order, and reaches them three ways: through
 * the named statics, through the byName and byIndex lookups, and through the reflection table.
 * Each path reads from values(), so one deficiency is a single shared object however it is
 * reached, and its pointers compare equal.
 */
#include "engine/utils/ColorDeficiencyTypes.h"

namespace com::quentyl::utils {

// The values are made on first use, so lookups work even from other static
// initialisers; the named statics share the same objects.
const std::array<ColorDeficiencyTypesPtr, ColorDeficiencyTypes::COUNT>& ColorDeficiencyTypes::values() {
  static const std::array<ColorDeficiencyTypesPtr, COUNT> all = [] {
    // The order of these names must match the rows of DEFICIENCY in ColorMatrix.cpp, because
    // applyColorDeficiency picks its row by index().
    const char* names[COUNT] = {"Protanopia", "Protanomaly", "Deuteranopia",  "Deuteranomaly",
                                "Tritanopia", "Tritanomaly", "Achromatopsia", "Achromatomaly"};
    std::array<ColorDeficiencyTypesPtr, COUNT> made;
    for (int32_t i = 0; i < COUNT; ++i)
      made[static_cast<size_t>(i)] = std::make_shared<ColorDeficiencyTypes>(i, names[i]);
    return made;
  }();
  return all;
}

// Each named static copies its pointer from values(), so Protanopia, byIndex(0) and
// byName("Protanopia") are the same object.
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Protanopia = values()[0];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Protanomaly = values()[1];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Deuteranopia = values()[2];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Deuteranomaly = values()[3];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Tritanopia = values()[4];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Tritanomaly = values()[5];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Achromatopsia = values()[6];
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Achromatomaly = values()[7];

// The values are not created by name: they exist once each, as statics.
RT_REFLECT(ColorDeficiencyTypes, "com.quentyl.utils.ColorDeficiencyTypes", rt::Object) {
  c.noFactory();
  c.property("index", &ColorDeficiencyTypes::index, nullptr);
  c.staticField("Protanopia", &ColorDeficiencyTypes::Protanopia)
      .staticField("Protanomaly", &ColorDeficiencyTypes::Protanomaly)
      .staticField("Deuteranopia", &ColorDeficiencyTypes::Deuteranopia)
      .staticField("Deuteranomaly", &ColorDeficiencyTypes::Deuteranomaly)
      .staticField("Tritanopia", &ColorDeficiencyTypes::Tritanopia)
      .staticField("Tritanomaly", &ColorDeficiencyTypes::Tritanomaly)
      .staticField("Achromatopsia", &ColorDeficiencyTypes::Achromatopsia)
      .staticField("Achromatomaly", &ColorDeficiencyTypes::Achromatomaly);
}

// This is a linear search with an exact, case-sensitive match on the constructor name. Both
// "protanopia" and the toString form "ColorDeficiencyTypes.Protanopia" give null.
ColorDeficiencyTypesPtr ColorDeficiencyTypes::byName(std::string_view name) {
  for (auto& v : values())
    if (v->name() == name) return v;
  return nullptr;
}

ColorDeficiencyTypesPtr ColorDeficiencyTypes::byIndex(int32_t index) {
  // The bounds check makes -1 or 8 give null instead of reading past the array.
  if (index < 0 || index >= COUNT) return nullptr;
  return values()[static_cast<size_t>(index)];
}

}  // namespace com::quentyl::utils
