#pragma once
// A behaviour: a definition read from behaviors.xml (no owner yet) or an attachment
// to an actor or a scene. It knows its script class by name; creating and running
// the script is the behaviour model's work at attachment.

#include <cstdint>
#include <string>

#include "runtime/ClassInfo.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::behavior {

class Behavior : public rt::Object {
  RT_OBJECT(Behavior)
 public:
  Behavior() = default;
  // parent and engine are null for definitions. attributes: attribute id text -> Attribute.
  Behavior(rt::Value parent, rt::Value engine, int32_t ID, std::string name, std::string classname, bool enabled,
           bool drawable, rt::StringMapPtr attributes, std::string type, bool isEvent);

  rt::Value parent;
  rt::Value engine;
  int32_t ID = 0;
  std::string name;
  std::string classname;
  bool enabled = true;
  bool drawable = true;
  rt::StringMapPtr attributes;
  std::string type;
  bool isEvent = false;
  // The script class found by classname, or null when no class has that name.
  const rt::ClassInfo* classRef = nullptr;
};

using BehaviorPtr = std::shared_ptr<Behavior>;

}  // namespace com::quentyl::behavior
