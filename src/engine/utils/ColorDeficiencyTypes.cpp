#include "engine/utils/ColorDeficiencyTypes.h"

namespace com::quentyl::utils {

namespace {
ColorDeficiencyTypesPtr make(int32_t index, const char* name) {
  return std::make_shared<ColorDeficiencyTypes>(index, name);
}
}  // namespace

const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Protanopia = make(0, "Protanopia");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Protanomaly = make(1, "Protanomaly");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Deuteranopia = make(2, "Deuteranopia");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Deuteranomaly = make(3, "Deuteranomaly");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Tritanopia = make(4, "Tritanopia");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Tritanomaly = make(5, "Tritanomaly");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Achromatopsia = make(6, "Achromatopsia");
const ColorDeficiencyTypesPtr ColorDeficiencyTypes::Achromatomaly = make(7, "Achromatomaly");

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

const std::array<ColorDeficiencyTypesPtr, ColorDeficiencyTypes::COUNT>& ColorDeficiencyTypes::values() {
  static const std::array<ColorDeficiencyTypesPtr, COUNT> all{Protanopia,    Protanomaly, Deuteranopia,
                                                              Deuteranomaly, Tritanopia,  Tritanomaly,
                                                              Achromatopsia, Achromatomaly};
  return all;
}

ColorDeficiencyTypesPtr ColorDeficiencyTypes::byName(std::string_view name) {
  for (auto& v : values())
    if (v->name() == name) return v;
  return nullptr;
}

ColorDeficiencyTypesPtr ColorDeficiencyTypes::byIndex(int32_t index) {
  if (index < 0 || index >= COUNT) return nullptr;
  return values()[static_cast<size_t>(index)];
}

}  // namespace com::quentyl::utils
