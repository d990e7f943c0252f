#pragma once
// One typed attribute of a behaviour: its id, the script field it sets, its display
// name, its type name and its value as the data gives it (realValue, the value
// converted for the script, is filled by the behaviour model when it is used).

#include <cstdint>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl::behavior {

class Attribute : public rt::Object {
  RT_OBJECT(Attribute)
 public:
  Attribute() = default;
  Attribute(int32_t ID, std::string fieldName, std::string fullName, rt::Value value, std::string type, bool hidden)
      : ID(ID), fieldName(std::move(fieldName)), fullName(std::move(fullName)), type(std::move(type)), value(std::move(value)),
        hidden(hidden) {}

  int32_t ID = 0;
  std::string fieldName;
  std::string fullName;
  std::string type;
  rt::Value value;
  rt::Value realValue;
  bool hidden = false;
};

using AttributePtr = std::shared_ptr<Attribute>;

}  // namespace com::quentyl::behavior
