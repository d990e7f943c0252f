#pragma once
// A class or an enumeration type used as a value (tags "A" and "B" of the save-store
// text format). A class value refers to a registered class; enumerations have no
// registry in this runtime, so an enum type is held by its dotted name only.

#include <string>

#include "runtime/Reflect.h"

namespace rt {

class ClassValue : public Object {
  RT_OBJECT(ClassValue)
 public:
  ClassValue() = default;
  ClassValue(std::string name_, bool isEnum_, const ClassInfo* info_ = nullptr)
      : name(std::move(name_)), isEnum(isEnum_), info(info_) {}

  std::string toString() const override { return name; }

  std::string name;
  bool isEnum = false;
  const ClassInfo* info = nullptr;  // the registered class; null for enum types
};

using ClassValuePtr = std::shared_ptr<ClassValue>;

}  // namespace rt
