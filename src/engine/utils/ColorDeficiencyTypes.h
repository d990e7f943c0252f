#pragma once
// The colour-vision deficiencies that ColorMatrix can simulate: an enumeration whose
// values are shared objects, one per constructor, found by name or by index. Its text
// form is "ColorDeficiencyTypes." followed by the constructor name.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/Reflect.h"

namespace com::quentyl::utils {

class ColorDeficiencyTypes;
using ColorDeficiencyTypesPtr = std::shared_ptr<ColorDeficiencyTypes>;

class ColorDeficiencyTypes : public rt::Object {
  RT_OBJECT(ColorDeficiencyTypes)
  ColorDeficiencyTypes(int32_t index, std::string name) : index_(index), name_(std::move(name)) {}

  static const ColorDeficiencyTypesPtr Protanopia;
  static const ColorDeficiencyTypesPtr Protanomaly;
  static const ColorDeficiencyTypesPtr Deuteranopia;
  static const ColorDeficiencyTypesPtr Deuteranomaly;
  static const ColorDeficiencyTypesPtr Tritanopia;
  static const ColorDeficiencyTypesPtr Tritanomaly;
  static const ColorDeficiencyTypesPtr Achromatopsia;
  static const ColorDeficiencyTypesPtr Achromatomaly;

  static constexpr int32_t COUNT = 8;
  // All values in index order.
  static const std::array<ColorDeficiencyTypesPtr, COUNT>& values();
  // The value with this constructor name or index, or null.
  static ColorDeficiencyTypesPtr byName(std::string_view name);
  static ColorDeficiencyTypesPtr byIndex(int32_t index);

  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  std::string toString() const override { return "ColorDeficiencyTypes." + name_; }

 private:
  int32_t index_;
  std::string name_;
};

}  // namespace com::quentyl::utils
