#pragma once
// A behaviour: a definition read from behaviors.xml (no owner, never given a script)
// or a live attachment to an actor or the scene. A live behaviour finds its script
// class by name, creates the script, writes the attribute values into the script's
// fields by name and runs the script's when-created code.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassInfo.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::behavior {

class Script;

class Behavior : public rt::Object {
  RT_OBJECT(Behavior)
 public:
  Behavior() = default;
  // parent and engine are null for definitions; the class is looked up only when an
  // engine is given. attributes: attribute id text -> Attribute.
  Behavior(rt::Value parent, rt::Value engine, int32_t ID, std::string name, std::string classname, bool enabled,
           bool drawable, rt::StringMapPtr attributes, std::string type, bool isEvent);

  // Creates the script, writes its attributes and, unless deferred, runs its init.
  virtual void initScript(bool defer = false);
  virtual void initAttributes();

  rt::Value parent;
  rt::Value engine;
  bool enabled = true;
  bool drawable = true;
  bool isEvent = false;
  int32_t ID = 0;
  std::string name;
  std::string type;
  std::string classname;
  // The script class, or null when no class has the name (or it was not looked up).
  const rt::ClassInfo* cls = nullptr;
  std::shared_ptr<Script> script;
  rt::StringMapPtr attributes;
};

using BehaviorPtr = std::shared_ptr<Behavior>;

}  // namespace com::quentyl::behavior
