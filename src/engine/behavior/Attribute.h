#pragma once
// One typed attribute of a behaviour: its id, the name of the script field it sets
// (translated through the script's name map), its display name, its type name and its
// value as the data gives it. getRealValue converts the value for the script by type
// and caches the result in realValue.

#include <cstdint>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl::behavior {

class Attribute : public rt::Object {
  RT_OBJECT(Attribute)
 public:
  Attribute() = default;
  // The owner argument is not kept: parent stays null until a live behaviour gives an
  // actor attribute whose value is "thisactor" the actor that owns it.
  Attribute(int32_t ID, std::string fieldName, std::string fullName, rt::Value value, std::string type, bool hidden)
      : ID(ID),
        fieldName(std::move(fieldName)),
        fullName(std::move(fullName)),
        type(std::move(type)),
        value(std::move(value)),
        hidden(hidden) {}

  // The value converted by type: numbers parsed, colours packed as 0xAARRGGBB,
  // resources and scenes looked up, empty lists and maps made. Ids of actors, regions
  // and joints come back as integers for the behaviour to resolve. A conversion that
  // gives null is tried again at the next call.
  virtual rt::Value getRealValue();

  int32_t ID = 0;
  std::string fieldName;
  std::string fullName;
  std::string type;
  std::string defaultValue;
  rt::Value value;
  rt::Value realValue;
  rt::Value parent;
  bool hidden = false;
};

using AttributePtr = std::shared_ptr<Attribute>;

}  // namespace com::quentyl::behavior
