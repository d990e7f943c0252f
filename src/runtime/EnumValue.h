#pragma once
// A value of an enumeration as the save-store text format holds it: the enum's dotted
// name, the constructor's name and its arguments (tag "w").

#include <string>

#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace rt {

class EnumValue : public Object {
  RT_OBJECT(EnumValue)
 public:
  EnumValue() = default;
  EnumValue(std::string enumName_, std::string constructor_, ListPtr args_ = nullptr)
      : enumName(std::move(enumName_)), constructor(std::move(constructor_)), args(std::move(args_)) {}

  std::string toString() const override;

  std::string enumName;
  std::string constructor;
  ListPtr args;  // null when the constructor takes none
};

using EnumValuePtr = std::shared_ptr<EnumValue>;

}  // namespace rt
